Ok 1 = 1, "true"
