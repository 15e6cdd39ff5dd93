' Statement forms: single-line If, procedures anywhere at top level, calls through parentheses.
Dim x
x = 0
If True Then :
If True Then : x = 1
Ok x = 1, "If c Then : runs the statements after the colon"
x = 0
If True Then x = 2 End If
Ok x = 2, "a single-line If may end in End If"
If False Then x = 3 Else x = 4 End If
Ok x = 4, "End If after the Else branch"
If True Then x = 5 : End If
Ok x = 5, "End If after a colon"

Ok Hisse(2) = 4, "a procedure declared inside a block is declared before anything runs"
If False Then
    Function Hisse(n)
        Hisse = n * 2
    End Function
End If

Function Une(n) : Une = n + 1 End Function
Ok Une(1) = 2, "no separator before End Function"
Sub Pose(ByRef v) : v = 9 End Sub
Pose x
Ok x = 9, "no separator before End Sub"

Function Deux()
    Deux = 1
End Function
Function Deux()
    Deux = 2
End Function
Ok Deux() = 2, "a procedure declared twice: the last one wins"

Sub Incremente(ByRef v)
    v = v + 1
End Sub
x = 1
Call (((Incremente))) ((x))
Ok x = 1, "Call (((f))) ((x)) passes x by value"
x = 1
Call (Incremente)(x)
Ok x = 2, "Call (f)(x) passes x by reference"
x = 1
(Incremente) x
Ok x = 2, "(f) x as a statement"
x = 1
(Incremente)(x)
Ok x = 1, "(f)(x): the argument in parentheses goes by value"
