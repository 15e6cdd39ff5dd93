Ok 1 = 1, "true"
Ok 1 = 2, "false"
