' Null arguments of Mid, InStrRev and Replace, and which check comes first.
Function E()
    E = Err.Number
    Err.Clear
End Function
Dim x
On Error Resume Next
x = Mid("abc", 0, Null): Ok E() = 94, "Mid: a Null length before a start of 0"
x = Mid("abc", "z", Null): Ok E() = 94, "Mid: a Null length before a start that is not a number"
x = Mid(Null, 1, Null): Ok E() = 94, "Mid: a Null length with a Null text"
x = Mid("abc", 0, 1): Ok E() = 5, "Mid: start 0 with a good length"
Ok Mid("abc", 2, 1) = "b", "Mid still works"
x = InStrRev("abc", Null): Ok E() = 94, "InStrRev: a Null search"
x = InStrRev("abc", Null, 2): Ok E() = 94, "InStrRev: a Null search with a start"
x = InStrRev(Null, "b"): Ok E() = 94, "InStrRev: a Null text"
Ok InStrRev("abcb", "b") = 4, "InStrRev still works"
x = Replace("abc", Null, "x"): Ok E() = 94, "Replace: a Null search"
x = Replace("abc", "b", Null): Ok E() = 94, "Replace: a Null replacement"
x = Replace(Null, Null, "x"): Ok E() = 94, "Replace: a Null search with a Null text"
x = Replace("abc", "b", "x", 1, Null): Ok E() = 94, "Replace: a Null count"
Ok E() = 0, "no error left"
