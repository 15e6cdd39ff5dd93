' Calls through parentheses: a procedure name in parentheses is the name, an object in parentheses
' can have its method called, and a class may end on the line of its last field.
Class C
    Public v
    Public Sub M()
        compte = compte + 1
    End Sub
    Public Function F(x)
        F = x * 2
    End Function
End Class
Class D
Public x End Class
Class E
Dim a, b End Class
Dim compte, x, y, d
compte = 0
Call (New C).M()
Call (New C).M
Ok compte = 2, "Call (New C).M() and Call (New C).M"
Sub P(ByRef a)
    a = a + 1
End Sub
Function G(x)
    G = x + 10
End Function
x = 1
Call (((P))) ((x))
Ok x = 1, "extra parentheses pass by value: " & x
Call (((P))) (x)
Ok x = 2, "Call (((P))) (x) passes by reference: " & x
y = (G)(5)
Ok y = 15, "y = (G)(5)"
y = ((G))(5) + 1
Ok y = 16, "y = ((G))(5) + 1"
Set d = New D
d.x = 3
Ok d.x = 3, "Public x End Class on one line"
y = (New C).F(4)
Ok y = 8, "(New C).F(4) in an expression"
