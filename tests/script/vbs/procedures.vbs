' Sub and Function: arguments by value and by reference, recursion, Exit, Call.
Function Carre(n)
    Carre = n * n
End Function
Ok Carre(7) = 49, "function value"

Function Fact(n)
    If n <= 1 Then
        Fact = 1
    Else
        Fact = n * Fact(n - 1)
    End If
End Function
Ok Fact(10) = 3628800, "recursion"

Function Fib(n)
    If n < 2 Then Fib = n Else Fib = Fib(n - 1) + Fib(n - 2)
End Function
Ok Fib(15) = 610, "double recursion"

Sub Doubler(ByRef x)
    x = x * 2
End Sub
Sub DoublerVal(ByVal x)
    x = x * 2
End Sub
Sub Defaut(x)
    x = x + 1
End Sub
Dim v
v = 5: Doubler v
Ok v = 10, "ByRef changes the variable"
v = 5: DoublerVal v
Ok v = 5, "ByVal keeps it"
v = 5: Defaut v
Ok v = 6, "arguments are ByRef by default"
v = 5: Defaut (v)
Ok v = 5, "an argument in parentheses goes by value"
v = 5: Call Defaut(v)
Ok v = 6, "Call passes by reference"
v = 5: Call Defaut((v))
Ok v = 5, "Call with doubled parentheses goes by value"
v = 5: Defaut v + 0
Ok v = 5, "an expression goes by value"

Dim arr(2)
arr(1) = 4
Defaut arr(1)
Ok arr(1) = 5, "array elements go by reference"

Sub Sortir(ByRef r)
    r = 1
    Exit Sub
    r = 2
End Sub
Sortir v
Ok v = 1, "Exit Sub"
Function Premier(t)
    Dim i
    For i = 0 To UBound(t)
        If t(i) > 10 Then
            Premier = i
            Exit Function
        End If
    Next
    Premier = -1
End Function
Ok Premier(Array(1, 20, 30)) = 1, "Exit Function"
Ok Premier(Array(1, 2)) = -1, "Exit Function not taken"

Function SansRien()
End Function
Ok IsEmpty(SansRien()), "function that sets nothing is Empty"
Function Compteur
    Compteur = 3
    Compteur = Compteur + 1
End Function
Ok Compteur = 4, "function name read inside itself is its value"

Sub DeuxArgs(a, b)
    DeuxArgs_res = a & b
End Sub
DeuxArgs 1, 2
Call DeuxArgs(1, 2)

On Error Resume Next
Err.Clear
DeuxArgs 1
Ok Err.Number = 450, "wrong number of arguments"
On Error GoTo 0

Function Echange(ByRef a, ByRef b)
    Dim t: t = a: a = b: b = t
End Function
Dim p, q
p = "x": q = "y"
Echange p, q
Ok p = "y" And q = "x", "swap through ByRef"

Sub Modifier(t)
    t(0) = 99
End Sub
Dim tab1: tab1 = Array(1, 2)
Modifier tab1
Ok tab1(0) = 99, "array passed ByRef"
Sub ModifierVal(ByVal t)
    t(0) = 99
End Sub
tab1 = Array(1, 2)
ModifierVal tab1
Ok tab1(0) = 1, "array passed ByVal is a copy"

Function Profond(n)
    If n = 0 Then Profond = 0 Else Profond = 1 + Profond(n - 1)
End Function
Ok Profond(200) = 200, "200 nested calls"
On Error Resume Next
Err.Clear
r = Profond(10000000)
Ok Err.Number = 28, "runaway recursion is Out of stack space"
On Error GoTo 0

Sub Appelee
    Ok True, "call without arguments"
End Sub
Appelee
Call Appelee
Call Appelee()

Private Sub Privee(ByRef r)
    r = "privee"
End Sub
Public Function Publique()
    Publique = "publique"
End Function
Privee v
Ok v = "privee" And Publique() = "publique", "Private and Public procedures"

Function Objet()
    Set Objet = Err
End Function
Ok Objet() Is Err, "Set of a function's value"
Function Plusieurs(a, b, c)
    Plusieurs = a & b & c
End Function
Ok Plusieurs(1, "x", 2.5) = "1x2.5", "three arguments"
Ok Plusieurs(Plusieurs(1, 2, 3), "", Fact(3)) = "1236", "nested calls as arguments"
