' Currency: CCur, arithmetic and text.
Ok VarType(CCur(1)) = vbCurrency And TypeName(CCur(1)) = "Currency", "CCur"
Ok CCur(5.9555555555555) = CCur("5.9556") And CCur(543.214588 * 2) = CCur("1086.4292"), "four decimals"
Ok CStr(CCur("0.00125")) = "0.0012" And CStr(CCur("0.00135")) = "0.0014", "ties round to even"
Ok CStr(CCur(30)) = "30" And CStr(CCur(1.5)) = "1.5" And CStr(CCur(-1234.56)) = "-1234.56" And CStr(CCur(0.0001)) = "0.0001", "text"
Ok CCur("1,234.5") = 1234.5 And CCur(True) = -1 And CCur(Empty) = 0, "texts, Booleans, Empty"
Ok CStr(CCur("922337203685477.5807")) = "922337203685477.5807", "the largest value"

Ok VarType(CCur(1) + 1) = vbCurrency And VarType(CCur(1) + 1.5) = vbCurrency, "+ keeps Currency"
Ok VarType(CCur(1) * 2) = vbCurrency And CCur(1.5) * CCur(1.5) = 2.25, "* keeps Currency"
Ok VarType(CCur(1) / 2) = vbDouble, "/ gives a Double"
Ok VarType(CCur(7) \ 2) = vbLong And CCur(7) \ 2 = 3 And CCur(7) Mod 2 = 1, "\ and Mod give Longs"
Ok VarType(CCur(2) ^ 2) = vbDouble, "^ gives a Double"
Ok VarType(-CCur(1)) = vbCurrency And Abs(CCur(-2.5)) = 2.5 And VarType(Int(CCur(2.5))) = vbCurrency, "sign, Abs, Int"
Ok Int(CCur(-2.5)) = -3 And Fix(CCur(-2.5)) = -2, "Int and Fix"
Ok VarType(CCur(1) + #1/1/2000#) = vbDate, "with a Date"
Ok CCur(0.1) + CCur(0.2) = CCur(0.3), "exact decimals"
Ok CCur(1) < 1.5 And CCur(2) = 2, "comparisons"
Ok IsNull(CCur(1) + Null), "Null"
On Error Resume Next
Dim x
x = CCur("abc")
Ok Err.Number = 13, "a bad text is 13"
Err.Clear
x = CCur(1E+300)
Ok Err.Number = 6, "out of range is 6"
Err.Clear
x = CCur("922337203685477.5807") + 1
Ok Err.Number = 6, "overflow of a sum is 6"
Err.Clear
x = CCur(Null)
Ok Err.Number = 94, "CCur(Null) is 94"
