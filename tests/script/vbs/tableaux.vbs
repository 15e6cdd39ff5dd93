' Arrays.
Dim a, b, m(2, 3), i, j, n
a = Array(10, 20, 30)
Ok UBound(a) = 2 And LBound(a) = 0 And a(1) = 20, "Array"
Ok UBound(Array()) = -1, "empty Array"
b = a
b(0) = 99
Ok a(0) = 10 And b(0) = 99, "assignment copies an array"
For i = 0 To 2
    For j = 0 To 3
        m(i, j) = i * 10 + j
    Next
Next
Ok m(2, 3) = 23 And m(1, 0) = 10, "two dimensions"
Ok UBound(m, 1) = 2 And UBound(m, 2) = 3 And LBound(m, 2) = 0, "bounds per dimension"
n = 0
For Each x In a
    n = n + x
Next
Ok n = 60, "For Each"
For Each x In a
    a(0) = 1000
Next
Ok a(0) = 1000, "writing while iterating"
a = Array(Array(1, 2), Array(3, 4))
Ok a(1)(0) = 3, "array of arrays"
Dim c(1)
Set c(0) = Err
Ok c(0) Is Err, "object in an array"
On Error Resume Next
x = m(3, 0): Ok Err.Number = 9, "first index out of range"
Err.Clear: x = m(0): Ok Err.Number = 9, "wrong number of indices"
Err.Clear: x = UBound(m, 3): Ok Err.Number = 9, "UBound of a missing dimension"
Err.Clear: x = UBound(5): Ok Err.Number = 13, "UBound of a number"
Err.Clear: ReDim q(100000000): Ok Err.Number = 7, "huge array refused"
Err.Clear: x = a(-1): Ok Err.Number = 9, "negative index"
On Error GoTo 0
Ok IsArray(a) And Not IsArray(1), "IsArray"
Function Fabrique(n)
    Dim t()
    ReDim t(n - 1)
    For i = 0 To n - 1
        t(i) = i * i
    Next
    Fabrique = t
End Function
a = Fabrique(5)
Ok UBound(a) = 4 And a(4) = 16, "function returning an array"
