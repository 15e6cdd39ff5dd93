' A class whose last method ends on the line of its last statement and of the class's end, with no
' line end after it: the file's last bytes are that line.
Dim k: Set k = New Compteur
Ok k.Remettre() = 0 And k.x = 0, "the method defined on the last line runs"
Ok k.Doubler(4) = 8, "an earlier method of the class"
Class Compteur
    Public x
    Function Doubler(n)
        Doubler = n * 2 End Function
    Function Remettre()
        x = 5: Remettre = x - 5
        x = 0 End Function End Class