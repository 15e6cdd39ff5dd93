Dim x
x = 1
Echo "no check here"
