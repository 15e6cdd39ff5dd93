Option Explicit
' Option Explicit: undeclared names are errors when reached.
Dim x
x = 1
On Error Resume Next
y = 2
Ok Err.Number = 500, "undeclared variable"
Ok InStr(Err.Description, "Variable is undefined") = 1, "description"
Err.Clear
x = y
Ok Err.Number = 500, "undeclared variable read"
On Error GoTo 0
ReDim z(3)
Ok UBound(z) = 3, "ReDim declares"
Sub S
    Dim loc
    loc = 1
    On Error Resume Next
    autre = 1
    Ok Err.Number = 500, "undeclared in a procedure"
End Sub
S
