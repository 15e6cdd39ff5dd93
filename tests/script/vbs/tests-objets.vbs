' IsDate, IsNumeric and IsNull of objects answer without an error; Join of an object.
Class Vide
    Public champ
End Class
Class Nombre
    Public Default Property Get Valeur()
        Valeur = 42
    End Property
End Class
Class Jour
    Public Default Function Valeur()
        Valeur = "1/2/2000"
    End Function
End Class
Function E()
    E = Err.Number
    Err.Clear
End Function
Dim obj, n, j, rien, x
Set obj = New Vide
Set n = New Nombre
Set j = New Jour
Set rien = Nothing
On Error Resume Next
Ok IsDate(Nothing) = False, "IsDate(Nothing)": Ok E() = 0, "IsDate(Nothing) raises nothing"
Ok IsDate(obj) = False, "IsDate(obj)": Ok E() = 0, "IsDate(obj) raises nothing"
Ok IsNumeric(obj) = False, "IsNumeric(obj)": Ok E() = 0, "IsNumeric(obj) raises nothing"
Ok IsNumeric(rien) = False, "IsNumeric(Nothing)": Ok E() = 0, "IsNumeric(Nothing) raises nothing"
Ok IsNull(obj) = False, "IsNull(obj)": Ok E() = 0, "IsNull(obj) raises nothing"
Ok IsNull(rien) = False, "IsNull(Nothing)": Ok E() = 0, "IsNull(Nothing) raises nothing"
Ok IsNumeric(n) = True, "IsNumeric takes a default value"
Ok IsDate(j) = True, "IsDate takes a default value"
x = Join(obj): Ok E() = 438, "Join of an object without a default value is 438"
x = Join(rien): Ok E() = 91, "Join of Nothing is 91"
Ok E() = 0, "no error left"
