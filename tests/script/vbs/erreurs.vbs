' On Error Resume Next, On Error GoTo 0 and the Err object.
Dim x
On Error Resume Next
x = 1 / 0
Ok Err.Number = 11, "division by zero"
Ok Err.Description = "Division by zero", "its description"
Ok Err.Source = "Microsoft VBScript runtime error", "its source"
Ok Err = 11, "Number is the default member"
Err.Clear
Ok Err.Number = 0 And Err.Description = "", "Clear"

Err.Raise 1234, "Moi", "Mon erreur"
Ok Err.Number = 1234 And Err.Description = "Mon erreur" And Err.Source = "Moi", "Raise with every argument"
Err.Clear
Err.Raise 9
Ok Err.Number = 9 And Err.Description = "Subscript out of range", "Raise of a known number"
Err.Raise vbObjectError + 1
Ok Err.Number = vbObjectError + 1, "user error number"

Err.Clear
Dim t(2)
x = t(3)
Ok Err.Number = 9, "subscript out of range"
Err.Clear
x = CInt(40000)
Ok Err.Number = 6, "overflow"
Err.Clear
x = "a" * 2
Ok Err.Number = 13, "type mismatch"
Err.Clear
x = Null + 1
Ok Err.Number = 0 And IsNull(x), "Null propagates without error"
x = CLng(Null)
Ok Err.Number = 94, "invalid use of Null"
Err.Clear
Dim o
o = Nothing
Ok Err.Number = 91, "Nothing without Set"
Err.Clear
Set o = 5
Ok Err.Number = 424, "Set needs an object"
Err.Clear
x = Err.Inexistant
Ok Err.Number = 438, "unknown member"
Err.Clear
x = UnknownSub(1)
Ok Err.Number = 13, "calling something that is not a procedure"
Err.Clear
Set o = Nothing
x = o.Membre
Ok Err.Number = 91, "member of Nothing"
Err.Clear
x = x.Membre
Ok Err.Number = 424, "member of a number"

' An error in a called procedure without its own handler stops it and comes back here.
Dim etapes
Sub Echoue
    etapes = etapes & "a"
    x = 1 / 0
    etapes = etapes & "b"
End Sub
Err.Clear
etapes = ""
Echoue
etapes = etapes & "c"
Ok etapes = "ac", "error leaves the procedure"
Ok Err.Number = 11, "and is caught by the caller"

' A handler in a procedure is its own.
Sub AvecGestion
    On Error Resume Next
    x = 1 / 0
    etapes = etapes & "d"
End Sub
Err.Clear
etapes = ""
AvecGestion
Ok etapes = "d", "procedure handles its own error"

Function Attrape()
    On Error Resume Next
    Err.Raise 5
    Attrape = Err.Number
End Function
Ok Attrape() = 5, "Err inside a function"

' The statement that fails is skipped, the next one runs.
Err.Clear
etapes = ""
For i = 1 To 3
    x = 1 / (i - 2)
    etapes = etapes & i
Next
Ok etapes = "123", "Resume Next inside a loop"

On Error GoTo 0
Ok Err.Number = 0, "On Error GoTo 0 clears Err"

' Once handling is off, errors escape; check that from a procedure with handling.
Sub Sans
    On Error GoTo 0
    x = 1 / 0
End Sub
Sub Avec
    On Error Resume Next
    Sans
    Ok Err.Number = 11, "error from a procedure without handling"
End Sub
Avec
