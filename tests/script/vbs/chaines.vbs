' Text functions.
Ok Len("abc") = 3 And Len("") = 0 And IsNull(Len(Null)), "Len"
Ok Len(123) = 3, "Len of a number"
Ok Left("abcdef", 2) = "ab" And Left("ab", 10) = "ab" And Left("ab", 0) = "", "Left"
Ok Right("abcdef", 2) = "ef" And Right("ab", 10) = "ab", "Right"
Ok Mid("abcdef", 2, 3) = "bcd" And Mid("abcdef", 4) = "def" And Mid("abc", 10) = "", "Mid"
Ok Mid("déjà vu", 2, 3) = "éjà", "Mid counts characters"
Ok InStr("abcabc", "c") = 3 And InStr(4, "abcabc", "c") = 6 And InStr("abc", "z") = 0, "InStr"
Ok InStr("abc", "") = 1 And InStr(2, "abc", "") = 2, "InStr of an empty text"
Ok InStr(1, "ABC", "b", 1) = 2 And InStr(1, "ABC", "b", 0) = 0, "InStr compare modes"
Ok InStr(1, "ÉTÉ", "té", vbTextCompare) = 2, "InStr text compare with accents"
Ok InStr("déjà", "à") = 4, "InStr counts characters"
Ok IsNull(InStr(Null, "a")), "InStr of Null"
Ok InStrRev("abcabc", "bc") = 5 And InStrRev("abcabc", "bc", 4) = 2 And InStrRev("abc", "z") = 0, "InStrRev"
Ok Replace("aXbXc", "X", "-") = "a-b-c", "Replace"
Ok Replace("aXbXc", "x", "-", 1, -1, 1) = "a-b-c", "Replace text compare"
Ok Replace("aXbXc", "X", "-", 1, 1) = "a-bXc", "Replace count"
Ok Replace("aXbXc", "X", "-", 3) = "b-c", "Replace from a start drops the beginning"
Ok UCase("déjà") = "DÉJÀ" And LCase("ÉTÉ") = "été", "UCase LCase"
Ok Trim("  a b  ") = "a b" And LTrim("  a ") = "a " And RTrim(" a  ") = " a", "Trim"
Ok Space(3) = "   " And String(3, "xy") = "xxx" And String(2, 65) = "AA", "Space String"
Ok StrComp("a", "b") = -1 And StrComp("b", "a") = 1 And StrComp("a", "a") = 0, "StrComp"
Ok StrComp("A", "a", 1) = 0 And StrComp("A", "a") = -1, "StrComp modes"
Ok StrReverse("abc") = "cba" And StrReverse("éa") = "aé", "StrReverse"
Dim p
p = Split("a,b,,c", ",")
Ok UBound(p) = 3 And p(0) = "a" And p(2) = "" And p(3) = "c", "Split"
p = Split("a b c")
Ok UBound(p) = 2, "Split on spaces by default"
p = Split("a,b,c", ",", 2)
Ok UBound(p) = 1 And p(1) = "b,c", "Split with a count"
p = Split("")
Ok UBound(p) = -1, "Split of nothing"
p = Split("aXbxc", "x", -1, 1)
Ok UBound(p) = 2, "Split text compare"
Ok Join(Array("a", "b", "c"), "-") = "a-b-c" And Join(Array(1, 2)) = "1 2", "Join"
Ok Asc("A") = 65 And Asc("é") = 233 And Asc("€") = 128, "Asc gives the Windows-1252 code"
Ok Chr(65) = "A" And Chr(233) = "é" And Chr(128) = "€", "Chr"
Ok AscW("€") = 8364 And ChrW(8364) = "€" And ChrW(233) = "é", "AscW ChrW"
Ok AscW(ChrW(40000)) = 40000 - 65536, "AscW is a signed 16-bit value"
Ok ChrW(-25536) = ChrW(40000), "negative ChrW"
Ok Len(vbCrLf) = 2 And vbTab = Chr(9) And vbLf = Chr(10) And vbCr = Chr(13), "constants"
On Error Resume Next
x = Left("abc", -1): Ok Err.Number = 5, "Left with a negative length"
Err.Clear: x = Mid("abc", 0): Ok Err.Number = 5, "Mid from 0"
Err.Clear: x = Asc(""): Ok Err.Number = 5, "Asc of nothing"
Err.Clear: x = Chr(256): Ok Err.Number = 5, "Chr beyond 255"
Err.Clear: x = Space(-1): Ok Err.Number = 5, "negative Space"
Err.Clear: x = Len(): Ok Err.Number = 450, "wrong number of arguments"
On Error GoTo 0
Dim t, i
t = ""
For i = 1 To 1000
    t = t & "x"
Next
Ok Len(t) = 1000, "string building"

' A search may start on the match itself, the text's last character included.
Ok InStr(3, "abc", "c") = 3 And InStr(2, "abcb", "b") = 2 And InStr(4, "abcb", "b") = 4, "InStr from the match's own place"
Ok InStr(4, "abc", "c") = 0, "InStr from past the end finds nothing"

' The trims take spaces away, nothing else.
Ok Len(LTrim(vbTab & "a")) = 2 And Len(RTrim("a" & vbTab)) = 2, "LTrim and RTrim keep tabs"
Ok Trim(vbTab & " a " & vbTab) = vbTab & " a " & vbTab And Trim("  a  ") = "a", "Trim keeps tabs and takes spaces"
