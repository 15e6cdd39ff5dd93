' Conversion rules. Rnd(0) comes first: before any draw it gives the seed's own number.
Ok Rnd(0) = 327680 / 16777216, "Rnd(0) as the first call repeats the seed's number"
Ok Rnd(0) = 327680 / 16777216, "and again"

Ok CBool("#TRUE#") = True And CBool("#false#") = False, "#TRUE# and #FALSE# convert to Boolean"
Ok VarType(CBool("#TRUE#")) = vbBoolean, "as a Boolean"
Ok CByte(True) = 255 And CByte(False) = 0, "CByte(True) is 255"
Ok CSng(0.1) = 0.1, "a Single meets a Double at Single precision"
Ok CSng(1.1) <> 1.1000001, "but distinct Singles stay distinct"
Ok CDbl(CSng(0.1)) <> 0.1, "a Double from a Single keeps its bits"
Ok VarType(Round(True)) = vbBoolean And Round(True) = True, "Round keeps a Boolean"
Ok VarType(Int(True)) = vbInteger, "Int makes it an Integer"

Dim x
On Error Resume Next
CInt "5"
Ok Err.Number = 458, "a conversion as a statement is error 458"
Err.Clear
Call CStr(5)
Ok Err.Number = 458, "also with Call"
Err.Clear
x = Randomize
Ok Err.Number = 13, "Randomize as a value is error 13"
Err.Clear
Randomize 3
Ok Err.Number = 0, "Randomize as a statement"

' A fraction or a text converts up to its type's ends; one that rounds past them overflows.
On Error GoTo 0
Ok CInt(32767.4) = 32767 And CInt(-32768.4) = -32768, "CInt of a fraction up to the Integer's ends"
Ok CByte(254.6) = 255 And CByte("255") = 255, "CByte of a fraction or a text up to 255"
Ok CLng(2147483647.4) = 2147483647, "CLng of a fraction up to the Long's top"
On Error Resume Next
x = CInt(32767.5)
Ok Err.Number = 6, "32767.5 rounds to the even 32768: overflow"
Err.Clear
x = CByte("255.5")
Ok Err.Number = 6, "255.5 rounds to the even 256: overflow"
Err.Clear
