' Lexical rules: case, comments, continuation, separators, literals.
DIM Valeur: valeur = 5 : VALEUR = valeur + 1
Ok Valeur = 6, "names ignore case"
rem a Rem comment
REM another
Ok TRUE = true, "keywords ignore case"
Dim total
total = 1 + _
        2 + _
  3
Ok total = 6, "line continuation"
Dim s
s = "say ""hi"""
Ok s = "say ""hi""", "doubled quotes"
Ok Len(s) = 8, "length with quotes"
Ok "" = Empty, "empty string literal"
Ok &HFF = 255, "hex literal"
Ok &hff = 255, "hex lower case"
Ok &HFFFF = -1, "4-digit hex is a signed Integer"
Ok TypeName(&HFFFF) = "Integer", "hex Integer"
Ok &HFFFF& = 65535, "hex with & is Long"
Ok &H10000 = 65536, "hex beyond 16 bits is Long"
Ok &HFFFFFFFF = -1, "8-digit hex wraps"
Ok &O17 = 15, "octal literal"
Ok 1.5 = 3 / 2, "real literal"
Ok .5 = 0.5, "leading point"
Ok 1E3 = 1000, "exponent"
Ok 1.5e-2 = 0.015, "negative exponent"
Ok TypeName(1) = "Integer", "small literal is Integer"
Ok TypeName(32767) = "Integer", "Integer max"
Ok TypeName(32768) = "Long", "literal beyond Integer is Long"
Ok TypeName(2147483648) = "Double", "literal beyond Long is Double"
Ok TypeName(1.0) = "Double", "real literal is Double"
Ok TypeName(-32768) = "Long", "negated literal keeps its type"
Dim a, b: a = 1: b = 2: Ok a + b = 3, "colons separate statements"
x1 = 4 ' comment after a statement
Ok x1 = 4, "comment after statement"
Ok "é" = "é", "UTF-8 text"
Ok Len("déjà") = 4, "length in characters"
Ok 3 _
  = 3, "continuation inside an expression"
