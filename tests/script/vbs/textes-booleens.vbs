' The texts "#TRUE#" and "#FALSE#" convert to Boolean in conditions and under Not.
Dim x
x = 0
If "#TRUE#" Then x = 1
Ok x = 1, "If ""#TRUE#"" Then"
x = 0
If "#FALSE#" Then x = 1 Else x = 2
Ok x = 2, "If ""#FALSE#"" takes the Else"
If " #true# " Then x = 3
Ok x = 3, "any case, spaces around"
x = Not "#FALSE#"
Ok x = True, "Not ""#FALSE#"" is True"
x = Not "#TRUE#"
Ok x = False, "Not ""#TRUE#"" is False"
Ok VarType(Not "#false#") = vbBoolean, "and a Boolean"
Ok VarType(Not "0") = vbLong And Not "0" = -1, "a number in a text is still a number"
x = 0
Do While "#FALSE#"
    x = x + 1
    Exit Do
Loop
Ok x = 0, "a loop condition"
