' A built-in function called as a statement runs, and its own error comes before the dropped value's.
Class Vide
    Public champ
End Class
Function E()
    E = Err.Number
    Err.Clear
End Function
Dim s, obj
s = "abc"
Set obj = New Vide
On Error Resume Next
CStr Null: Ok E() = 94, "CStr(Null) as a statement is 94"
CStr(Null): Ok E() = 94, "CStr(Null) in parentheses is 94"
Call CBool("x"): Ok E() = 13, "Call CBool(""x"") is 13"
Call CCur("x"): Ok E() = 13, "Call CCur(""x"") is 13"
Call CInt(40000): Ok E() = 6, "Call CInt(40000) overflows"
Call CDate("pas une date"): Ok E() = 13, "Call CDate of a bad text is 13"
Call Mid(s, 0, 1): Ok E() = 5, "Call Mid(s, 0, 1) is 5"
Call Join(obj): Ok E() = 438, "Call Join(obj) is 438"
Call Left(s, -1): Ok E() = 5, "Call Left(s, -1) is 5"
Call Mid(s, 1, 1): Ok E() = 0, "a text function's value may be dropped"
Call CStr(5): Ok E() = 458, "a conversion that succeeds still cannot be dropped"
CLng "7": Ok E() = 458, "nor without Call"
