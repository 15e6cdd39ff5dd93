' CDate of a text that is a number: the number is the day count. IsDate answers for date texts only.
Sub Jour(t, attendu, nom)
    Dim d
    d = CDate(t)
    Ok VarType(d) = vbDate, nom & " is a Date"
    Ok d = attendu, nom & " = " & attendu
End Sub
Jour "1", #12/31/1899#, "CDate(""1"")"
Jour "0", #12/30/1899#, "CDate(""0"")"
Jour " 2 ", #1/1/1900#, "blanks around"
Jour "1.5", #12/31/1899 12:00:00 PM#, "a fraction is the time"
Jour "-1", #12/29/1899#, "a negative day"
Jour "36526", #1/1/2000#, "a large day count"
Jour "1e1", #1/9/1900#, "an exponent"
Jour "&H10", #1/15/1900#, "a hexadecimal number"
Ok CStr(CDate("1")) = "12/31/1899", "written as a date"
Ok CDate("1/2/2000") = #1/2/2000#, "a date text is still read as a date"
Function E()
    E = Err.Number
    Err.Clear
End Function
Dim x
On Error Resume Next
x = CDate("3000000"): Ok E() = 6, "a day count beyond 9999 overflows"
x = CDate("-700000"): Ok E() = 6, "a day count before the year 100 overflows"
x = CDate("1x"): Ok E() = 13, "a text that is neither a date nor a number"
x = CDate(""): Ok E() = 13, "an empty text"
Ok Not IsDate("1") And Not IsDate("36526") And Not IsDate("1.5") And Not IsDate("-1"), "IsDate: a number is no date text"
Ok IsDate("1/2/2000") And IsDate("1 2"), "IsDate: date texts"
Ok E() = 0, "no error left"
