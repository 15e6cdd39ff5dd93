Ok 1 = 1, "true"
Err.Raise 5
