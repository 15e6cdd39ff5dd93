' Null and argument checks of the text functions, in their order.
Function E(code)
    E = Err.Number
    Err.Clear
End Function
Dim x, a
On Error Resume Next
x = Mid("abc", Null): Ok E(0) = 94, "Mid: Null start"
x = Mid("abc", 0): Ok E(0) = 5, "Mid: start 0"
x = Mid("abc", 1, -1): Ok E(0) = 5, "Mid: negative length"
x = Mid("abc", 1, Null): Ok E(0) = 94, "Mid: Null length"
x = Mid(Null, 0): Ok E(0) = 5, "Mid: the start is checked before the text"
Ok IsNull(Mid(Null, 1)), "Mid of Null is Null"
x = Right("abc", Null): Ok E(0) = 94, "Right: Null length"
x = Right("abc", -1): Ok E(0) = 5, "Right: negative length"
x = Right(Null, -1): Ok E(0) = 5, "Right: the length is checked before the text"
Ok IsNull(Right(Null, 1)), "Right of Null is Null"
x = InStrRev("abc", "b", Null): Ok E(0) = 94, "InStrRev: Null start"
x = InStrRev("abc", "b", 0): Ok E(0) = 5, "InStrRev: start 0"
x = InStrRev(Null, "b", 0): Ok E(0) = 5, "InStrRev: the start is checked before the texts"
x = InStrRev(Null, "b"): Ok E(0) = 94, "InStrRev: Null text"
x = Replace("abc", Null, "x"): Ok E(0) = 94, "Replace: Null find"
x = Replace("abc", "b", Null): Ok E(0) = 94, "Replace: Null replacement"
x = Replace("abc", "b", "x", 0): Ok E(0) = 5, "Replace: start 0"
x = Replace("abc", "b", "x", Null): Ok E(0) = 94, "Replace: Null start"
x = Replace("abc", "b", "x", 1, -2): Ok E(0) = 5, "Replace: count below -1"
x = Replace(Null, "b", "x", 0): Ok E(0) = 5, "Replace: the start is checked before the text"
x = Replace(Null, "b", "x"): Ok E(0) = 94, "Replace: Null text"
a = Array("a", Null, "c")
x = Join(a): Ok E(0) = 13, "Join: a Null element is 13"
x = Join(Array("a"), Null): Ok E(0) = 94, "Join: Null separator"
x = Join(Null): Ok E(0) = 94, "Join: Null array"
x = Join("abc"): Ok E(0) = 13, "Join: not an array"
Dim f(2)
ReDim Preserve f(4): Ok E(0) = 10, "ReDim Preserve of a fixed array is 10"
ReDim f(4): Ok E(0) = 10, "ReDim of a fixed array is 10"
Ok UBound(f) = 2, "the array is kept"
