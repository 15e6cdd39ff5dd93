' Unary plus leaves its operand as it is, an object reference included.
Class Vide
    Public champ
End Class
Class Nombre
    Public Default Property Get Valeur()
        Valeur = 7
    End Property
End Class
Dim obj, n, r
Set obj = New Vide
Set n = New Nombre
Ok +obj Is obj, "+obj Is obj"
Ok (+n) Is n, "an object with a default value is kept too"
Set r = +obj
Ok r Is obj, "Set r = +obj keeps the reference"
Ok IsObject(+Nothing), "+Nothing is still an object"
Ok -n = -7, "unary minus still takes the default value"
Ok VarType(+"5") = vbString And VarType(+True) = vbBoolean, "other values keep their type"
