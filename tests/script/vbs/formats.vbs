' FormatNumber, FormatCurrency, FormatPercent and Filter, as on an English (United States) system:
' "." for decimals, "," between groups of three, "$" before amounts, negative amounts in parentheses.
Function Erreur(code)
    Erreur = (Err.Number = code)
    Err.Clear
End Function
On Error Resume Next

Ok FormatNumber(1234.5) = "1,234.50", "two decimals and groups by default"
Ok FormatNumber(1234567.891, 2) = "1,234,567.89", "groups of three"
Ok FormatNumber(1234.5, 0) = "1,235", "no decimals, half away from zero"
Ok FormatNumber(2.5, 0) = "3" And FormatNumber(-2.5, 0) = "-3", "halves go away from zero"
Ok FormatNumber(1.005, 2) = "1.01", "rounded on the shortest decimal form: " & FormatNumber(1.005, 2)
Ok FormatNumber(0.125, 2) = "0.13", "0.125 gives 0.13"
Ok FormatNumber(999.999, 2) = "1,000.00", "a carry reaches a new group"
Ok FormatNumber(0.5, 2, vbFalse) = ".50", "no leading digit"
Ok FormatNumber(-0.5, 2, vbFalse) = "-.50", "no leading digit on a negative"
Ok FormatNumber(0.5, 2, vbTrue) = "0.50", "leading digit"
Ok FormatNumber(-1234.5, 1, vbTrue, vbTrue) = "(1,234.5)", "parentheses for negatives"
Ok FormatNumber(-1234.5, 1, vbTrue, vbFalse) = "-1,234.5", "minus sign"
Ok FormatNumber(1234.5, 1, vbTrue, vbFalse, vbFalse) = "1234.5", "no groups"
Ok FormatNumber(1234.5, -1, vbUseDefault, vbUseDefault, vbUseDefault) = "1,234.50", "every default"
Ok FormatNumber(-0.001, 2) = "0.00", "a negative that rounds to zero has no sign"
Ok FormatNumber("12.5", 1) = "12.5", "a numeric text"
Ok FormatNumber(Empty, 1) = "0.0", "Empty is zero"
Ok FormatNumber(1E+20, 0) = "100,000,000,000,000,000,000", "large numbers keep every digit"
Ok FormatNumber(1.5E-7, 9) = "0.000000150", "small numbers without exponent"
Ok FormatNumber(True, 0) = "-1", "True is -1"
Ok VarType(FormatNumber(1)) = vbString, "a text"
x = FormatNumber(Null)
Ok Erreur(94), "Null"
x = FormatNumber("abc")
Ok Erreur(13), "not a number"
x = FormatNumber(1, -2)
Ok Erreur(5), "decimals below -1"

Ok FormatCurrency(1234.56) = "$1,234.56", "an amount"
Ok FormatCurrency(-1234.56) = "($1,234.56)", "a negative amount in parentheses by default"
Ok FormatCurrency(-1234.56, 2, vbTrue, vbFalse) = "-$1,234.56", "or with a sign"
Ok FormatCurrency(CCur(30), 0) = "$30", "a Currency value"

Ok FormatPercent(0.256) = "25.60%", "a share"
Ok FormatPercent(0.256, 0) = "26%", "a rounded share"
Ok FormatPercent(-0.5, 1) = "-50.0%", "a negative share"
Ok FormatPercent(12.5, 0) = "1,250%", "groups in a percentage"

Dim noms, r
noms = Array("Aldric", "Elwen", "aldo", "Brunehaut", 12)
r = Filter(noms, "ald")
Ok UBound(r) = 0 And r(0) = "aldo", "case-sensitive by default"
r = Filter(noms, "ald", True, vbTextCompare)
Ok UBound(r) = 1 And r(0) = "Aldric" And r(1) = "aldo", "text comparison"
r = Filter(noms, "ald", False, vbTextCompare)
Ok Join(r, ",") = "Elwen,Brunehaut,12", "excluded: " & Join(r, ",")
r = Filter(noms, "zzz")
Ok UBound(r) = -1 And LBound(r) = 0, "nothing kept: an empty array"
r = Filter(noms, 1)
Ok UBound(r) = 0 And VarType(r(0)) = vbString And r(0) = "12", "numbers are compared and returned as texts"
r = Filter("abc", "a")
Ok Erreur(13), "not an array"
r = Filter(noms, Null)
Ok Erreur(94), "Null to look for"
r = Filter(noms, "a", True, 2)
Ok Erreur(5), "bad comparison"
