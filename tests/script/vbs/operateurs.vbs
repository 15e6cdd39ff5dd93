' Operator precedence, literal types and the spellings of comparisons.
Ok -3 ^ 2 = 9, "a sign binds tighter than ^"
Ok 2 ^ -1 = 0.5, "a sign after ^"
Ok -2 ^ 3 = -8, "odd power of a negative base"
Ok 2 * -3 ^ 2 = 18, "sign inside a product"
Ok 2 ^ 3 ^ 2 = 64, "^ groups from the left"

Ok VarType(&h10&) = vbInteger, "&h10& is typed by its value"
Ok VarType(&hFFFF&) = vbLong And &hFFFF& = 65535, "a trailing & reads 32 bits"
Ok VarType(&hFFFF) = vbInteger And &hFFFF = -1, "four hex digits are a 16-bit pattern"
Ok VarType(&h10000) = vbLong And &h10000 = 65536, "five hex digits"
Ok VarType(&hFFFFFFFF) = vbInteger And &hFFFFFFFF = -1, "a 32-bit pattern typed by its value"
Ok VarType(&o10&) = vbInteger And &o10& = 8, "octal with a trailing &"

Ok 3 => 2 And 2 => 2 And Not (1 => 2), "=> is >="
Ok 2 =< 3 And 2 =< 2 And Not (3 =< 2), "=< is <="
Ok 2 >< 3 And Not (2 >< 2), ">< is <>"

' A text compared with a number is the greater, whatever its digits.
Dim texte, nombre
texte = "abc": nombre = 5
Ok texte > nombre And nombre < texte And texte <> nombre, "a text is greater than a number"
texte = "1": nombre = 1000
Ok texte > nombre And Not (texte = nombre), "a text of digits is greater than a number too"

' A long flat chain is not nesting.
Dim s
s = "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & "a" & _
    "a"
Ok Len(s) = 401, "a chain of 401 texts"
Ok 1 - 2 - 3 = -4 And 2 * 3 / 4 = 1.5, "chains run from the left"
Ok 1 < 2 = True, "comparisons chain from the left"
