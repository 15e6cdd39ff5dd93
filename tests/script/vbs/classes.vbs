' Classes: fields, methods, properties, default member, Initialize and Terminate, New, Me, With, Is.
Dim journal
journal = ""

Set avant = New Compteur
Ok avant.Valeur = 10, "New may come before the Class statement"

Class Compteur
    Public Valeur
    Private secret
    Dim publicParDim

    Private Sub Class_Initialize()
        Valeur = 10
        secret = 1
        journal = journal & "I"
    End Sub
    Private Sub Class_Terminate()
        journal = journal & "T"
    End Sub

    Public Sub Ajouter(n)
        Valeur = Valeur + n
    End Sub
    Public Function Double_()
        Double_ = Valeur * 2
    End Function
    Sub Rendre(ByRef v)
        v = secret
    End Sub
    Public Function Moi()
        Set Moi = Me
    End Function
    Function ViaMe()
        ViaMe = Me.Double_()
    End Function
End Class

Dim c, d
Set c = New Compteur
Ok TypeName(c) = "Compteur" And VarType(c) = vbObject And IsObject(c), "TypeName, VarType, IsObject"
c.Ajouter 5
Ok c.Valeur = 15 And c.Double_ = 30 And c.Double_() = 30, "fields and methods"
c.Valeur = 1
Ok c.Valeur = 1, "a public field is written"
c.publicParDim = 3
Ok c.publicParDim = 3, "Dim declares a public field"
Dim r
c.Rendre r
Ok r = 1, "arguments go by reference to methods"
Ok c.Moi Is c And c.ViaMe = 2, "Me"
Set d = c
Ok d Is c And Not (d Is New Compteur), "Is"
Ok Nothing Is Nothing, "Nothing Is Nothing"

On Error Resume Next
r = c.secret
Ok Err.Number = 438, "a private member is not seen from outside"
Err.Clear
c.Inconnu
Ok Err.Number = 438, "an unknown member is 438"
Err.Clear
c.Ajouter 1, 2
Ok Err.Number = 450, "wrong argument count is 450"
Err.Clear
Set r = Nothing
r.Valeur = 1
Ok Err.Number = 91, "a member of Nothing is 91"
Err.Clear
Set r = New Inexistante
Ok Err.Number = 506, "an unknown class is 506"
Err.Clear
Set r = 5
Ok Err.Number = 424, "Set of a non-object is 424"
Err.Clear
r = c
Ok Err.Number = 438, "a value of an object without default member is 438"
Err.Clear
On Error GoTo 0

' Properties
Class Temperature
    Private celsius_
    Public Property Get Celsius()
        Celsius = celsius_
    End Property
    Public Property Let Celsius(v)
        If v < -273 Then Err.Raise 5
        celsius_ = v
    End Property
    Public Property Get Fahrenheit()
        Fahrenheit = celsius_ * 9 / 5 + 32
    End Property
    Private obj_
    Public Property Set Objet(o)
        Set obj_ = o
    End Property
    Public Property Get Objet()
        Set Objet = obj_
    End Property
    Private cases_(3)
    Public Property Get Case_(i)
        Case_ = cases_(i)
    End Property
    Public Property Let Case_(i, v)
        cases_(i) = v
    End Property
    Public Property Get Sortie()
        Sortie = 1
        Exit Property
        Sortie = 2
    End Property
End Class

Dim t
Set t = New Temperature
t.Celsius = 100
Ok t.Celsius = 100 And t.Fahrenheit = 212, "Property Get and Let"
Set t.Objet = c
Ok t.Objet Is c, "Property Set"
t.Case_(2) = "x"
Ok t.Case_(2) = "x", "properties with arguments: the value is the last"
Ok t.Sortie = 1, "Exit Property"
On Error Resume Next
t.Fahrenheit = 5
Ok Err.Number = 438, "a property with only Get cannot be assigned"
Err.Clear
t.Celsius = -300
Ok Err.Number = 5 And t.Celsius = 100, "an error raised in Property Let"
On Error GoTo 0

' Default member
Class Liste
    Private items_(9)
    Public Default Property Get Item(i)
        Item = items_(i)
    End Property
    Public Property Let Item(i, v)
        items_(i) = v
    End Property
End Class
Class Nom
    Public Default Function Texte()
        Texte = "nom"
    End Function
End Class
Dim l, n
Set l = New Liste
l(3) = "trois"
Ok l(3) = "trois" And l.Item(3) = "trois", "default property with an argument"
Set n = New Nom
Ok n = "nom" And "un " & n = "un nom", "default member used as a value"
r = n
Ok r = "nom", "assignment without Set takes the default value"

' With
With c
    .Valeur = 40
    .Ajouter 2
    Ok .Valeur = 42, "With on an object of a class"
End With

' Terminate on the last reference
journal = ""
Set d = Nothing
Set t = Nothing
Ok journal = "", "another reference keeps the object alive"
Set c = Nothing
Ok journal = "T", "Class_Terminate runs when the last reference goes"
journal = ""
Sub Locale()
    Dim x
    Set x = New Compteur
End Sub
Locale
Ok journal = "IT", "a local object ends with its procedure"
journal = ""
Set c = New Compteur
Set c = New Compteur
Ok journal = "IIT", "the new object is made before the old one goes"
journal = ""
Dim arr(1)
Set arr(0) = New Compteur
Erase arr
Ok journal = "IT", "Erase releases the objects held"

' A chain of objects held by each other is released without recursion.
Class Noeud
    Public Suivant
End Class
Dim tete, k, nouveau
Set tete = Nothing
For k = 1 To 100000
    Set nouveau = New Noeud
    Set nouveau.Suivant = tete
    Set tete = nouveau
Next
Set nouveau = Nothing
Set tete = Nothing
Ok True, "a chain of 100000 objects is freed"
