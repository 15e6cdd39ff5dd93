' Control flow.
Dim i, n, s
If 1 < 2 Then Ok True, "single-line If" Else Ok False, "single-line Else"
If 1 > 2 Then Ok False, "single-line If" Else Ok True, "single-line Else"
If 1 > 2 Then n = 1 : n = 2 Else n = 3 : n = n + 1
Ok n = 4, "single-line Else with two statements"
n = 0
If n = 0 Then n = 1 : n = n + 1
Ok n = 2, "single-line Then with two statements"

For i = 1 To 4
    If i = 1 Then
        s = "a"
    ElseIf i = 2 Then
        s = s & "b"
    ElseIf i = 3 Then
        s = s & "c"
    Else
        s = s & "d"
    End If
Next
Ok s = "abcd", "block If ElseIf Else"

Function Classer(x)
    Select Case x
        Case 1, 2
            Classer = "petit"
        Case 3 To 5
            Classer = "moyen"
        Case "a", "b"
            Classer = "lettre"
        Case Is > 100
            Classer = "enorme"
        Case Else
            Classer = "autre"
    End Select
End Function
Ok Classer(2) = "petit", "Case list"
Ok Classer(4) = "moyen", "Case To"
Ok Classer(200) = "enorme", "Case Is"
Ok Classer("b") = "lettre", "Case text"
Ok Classer(50) = "autre", "Case Else"
Select Case 7
    Case 1: Ok False, "no match"
End Select
Ok True, "Select without a match and without Else"

n = 0
For i = 1 To 10 Step 3
    n = n + i
Next
Ok n = 1 + 4 + 7 + 10, "For with Step"
Ok i = 13, "loop variable after the loop"
n = 0
For i = 10 To 1 Step -2
    n = n + 1
Next
Ok n = 5, "negative Step"
n = 0
For i = 1 To 0
    n = n + 1
Next
Ok n = 0, "For that does not run"
n = 0
For i = 0.5 To 2 Step 0.5
    n = n + 1
Next
Ok n = 4, "real Step"
For i = 1 To 100
    If i = 7 Then Exit For
Next
Ok i = 7, "Exit For"
n = 0
For i = 1 To 3
    Dim j
    For j = 1 To 3
        n = n + 1
    Next j
Next i
Ok n = 9, "nested For with names after Next"
n = 0
For i = 1 To 5
    i = i + 1
    n = n + 1
Next
Ok n = 3, "changing the counter changes the loop"
Ok TypeName(i) = "Integer", "Integer counter"

s = ""
For Each x In Array("a", "b", "c")
    s = s & x
Next
Ok s = "abc", "For Each over an array"
n = 0
Dim m(1, 1)
m(0, 0) = 1: m(1, 0) = 2: m(0, 1) = 3: m(1, 1) = 4
For Each x In m
    n = n * 10 + x
Next
Ok n = 1234, "For Each over two dimensions, first index fastest"
For Each x In Array(1, 2, 3)
    If x = 2 Then Exit For
Next
Ok x = 2, "Exit For in For Each"

n = 0
Do While n < 5
    n = n + 1
Loop
Ok n = 5, "Do While"
n = 0
Do Until n = 5
    n = n + 1
Loop
Ok n = 5, "Do Until"
n = 10
Do
    n = n + 1
Loop While n < 5
Ok n = 11, "Loop While runs once"
n = 0
Do
    n = n + 1
Loop Until n >= 3
Ok n = 3, "Loop Until"
n = 0
Do
    n = n + 1
    If n = 8 Then Exit Do
Loop
Ok n = 8, "Exit Do"
n = 0
While n < 4
    n = n + 1
Wend
Ok n = 4, "While Wend"
n = 0
Do
    While True
        n = n + 1
        If n > 3 Then Exit Do
    Wend
Loop
Ok n = 4, "Exit Do from a While inside a Do"
n = 0
Do While True
    For i = 1 To 10
        If i = 3 Then Exit Do
        n = n + 1
    Next
Loop
Ok n = 2, "Exit Do from inside a For"

With Err
    .Number = 5
    Ok .Number = 5, "With member"
    .Clear
End With
Ok Err.Number = 0, "With call"

' With evaluates its object once; With blocks nest.
Dim evaluations
Function Quel()
    evaluations = evaluations + 1
    Set Quel = Err
End Function
evaluations = 0
With Quel()
    .Number = 7
    n = .Number + .Number
    With Err
        .Description = "interne"
    End With
    s = .Description
End With
Ok evaluations = 1 And n = 14 And s = "interne", "With evaluated once, nested With"
Err.Clear

' Single-line If inside a loop, and If ... Then followed by a comment.
n = 0
For i = 1 To 10: If i Mod 2 = 0 Then n = n + 1
Next
Ok n = 5, "single-line If in a loop"
If n = 5 Then ' comment after Then
    n = 6
End If
Ok n = 6, "block If with a comment after Then"
Select Case "B"
    Case "a": n = 1
    Case "b", "B": n = 2
End Select
Ok n = 2, "Select Case compares texts exactly"

' Case a To b holds both of its ends.
Function Palier(valeur)
    Select Case valeur
        Case 1 To 5
            Palier = "bas"
        Case 6 To 10
            Palier = "haut"
        Case Else
            Palier = "hors"
    End Select
End Function
Ok Palier(1) = "bas" And Palier(5) = "bas" And Palier(6) = "haut" And Palier(10) = "haut", "both ends of each range"
Ok Palier(0) = "hors" And Palier(11) = "hors" And Palier(5.5) = "hors", "outside every range"
