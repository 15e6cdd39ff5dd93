' InStrRev and Replace: a Null in each argument's place is 94, and the other arguments they refuse.
Function E()
    E = Err.Number
    Err.Clear
End Function
Dim x
On Error Resume Next
' InStrRev(text, search, start, compare)
x = InStrRev(Null, "b", 3, 0): Ok E() = 94, "InStrRev: Null text"
x = InStrRev("abc", Null, 3, 0): Ok E() = 94, "InStrRev: Null search"
x = InStrRev("abc", "b", Null, 0): Ok E() = 94, "InStrRev: Null start"
x = InStrRev("abc", "b", 3, Null): Ok E() = 94, "InStrRev: Null compare"
x = InStrRev(Null, "b"): Ok E() = 94, "InStrRev: Null text without start"
x = InStrRev(Null, Null): Ok E() = 94, "InStrRev: both texts Null"
x = InStrRev("abc", "b", 0): Ok E() = 5, "InStrRev: start 0"
x = InStrRev("abc", "b", -2): Ok E() = 5, "InStrRev: start below -1"
x = InStrRev("abc", "b", "z"): Ok E() = 13, "InStrRev: a start that is no number"
x = InStrRev("abc", "b", 3, 2): Ok E() = 5, "InStrRev: compare 2"
x = InStrRev("abc", "b", 3, "z"): Ok E() = 13, "InStrRev: a compare that is no number"
Ok InStrRev("abcB", "b", 3, 0) = 2 And InStrRev("abcB", "b", -1, 1) = 4 And InStrRev("", "b") = 0, "InStrRev with good arguments"
' Replace(text, search, replacement, start, count, compare)
x = Replace(Null, "b", "x", 1, -1, 0): Ok E() = 94, "Replace: Null text"
x = Replace("abc", Null, "x", 1, -1, 0): Ok E() = 94, "Replace: Null search"
x = Replace("abc", "b", Null, 1, -1, 0): Ok E() = 94, "Replace: Null replacement"
x = Replace("abc", "b", "x", Null, -1, 0): Ok E() = 94, "Replace: Null start"
x = Replace("abc", "b", "x", 1, Null, 0): Ok E() = 94, "Replace: Null count"
x = Replace("abc", "b", "x", 1, -1, Null): Ok E() = 94, "Replace: Null compare"
x = Replace(Null, "b", "x"): Ok E() = 94, "Replace: Null text with three arguments"
x = Replace(Null, "", ""): Ok E() = 94, "Replace: Null text with empty search and replacement"
x = Replace("abc", "b", "x", 0): Ok E() = 5, "Replace: start 0"
x = Replace("abc", "b", "x", "z"): Ok E() = 13, "Replace: a start that is no number"
x = Replace("abc", "b", "x", 1, -2): Ok E() = 5, "Replace: count below -1"
x = Replace("abc", "b", "x", 1, "z"): Ok E() = 13, "Replace: a count that is no number"
x = Replace("abc", "b", "x", 1, -1, 2): Ok E() = 5, "Replace: compare 2"
x = Replace("abc", "b", "x", 1, -1, "z"): Ok E() = 13, "Replace: a compare that is no number"
Ok Replace("aBcb", "b", "x", 1, -1, 1) = "axcx" And Replace("aBcb", "b", "x", 2, 1, 0) = "Bcx", "Replace with good arguments"
Ok Replace("", "b", "x") = "" And Replace("abc", "b", "x", 4) = "", "Replace of an empty text, a start past the end"
Ok E() = 0, "no error left"
