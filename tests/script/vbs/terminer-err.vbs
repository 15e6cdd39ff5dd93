' An error raised in Class_Terminate while an object is released leaves the caller's Err as it was,
' whether the terminate handles its error or not.
Class T
    Private Sub Class_Terminate()
        Err.Raise 1234
    End Sub
End Class
Class TGere
    Private Sub Class_Terminate()
        On Error Resume Next
        Err.Raise 4321
    End Sub
End Class
On Error Resume Next
Dim o
Err.Raise 77
Set o = New T
Set o = Nothing
Ok Err.Number = 77, "after an unhandled error in Class_Terminate: " & Err.Number
Set o = New TGere
Set o = Nothing
Ok Err.Number = 77, "after a handled error in Class_Terminate: " & Err.Number
Err.Clear
Set o = New TGere
Set o = Nothing
Ok Err.Number = 0, "no error left behind: " & Err.Number
Sub S()
    Dim l
    Set l = New TGere
End Sub
Err.Raise 55
S
Ok Err.Number = 55, "a local object released at the end of a procedure: " & Err.Number
