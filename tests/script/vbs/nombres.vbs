' Numeric functions.
Ok Abs(-3) = 3 And Abs(3.5) = 3.5 And TypeName(Abs(-3)) = "Integer", "Abs"
Ok TypeName(Abs(CInt(-32768))) = "Long", "Abs promotes"
Ok IsNull(Abs(Null)), "Abs of Null"
Ok Sgn(-5) = -1 And Sgn(0) = 0 And Sgn(2.5) = 1, "Sgn"
Ok Sqr(16) = 4, "Sqr"
Ok Int(2.7) = 2 And Int(-2.7) = -3 And Fix(-2.7) = -2 And Fix(2.7) = 2, "Int Fix"
Ok TypeName(Int(2.5)) = "Double" And TypeName(Int(3)) = "Integer", "Int keeps the type"
Ok Round(2.5) = 2 And Round(3.5) = 4 And Round(-2.5) = -2 And Round(2.4) = 2, "Round half to even"
Ok Round(1.2345, 2) = 1.23 And Round(1.235, 2) = 1.24, "Round with digits"
Ok Abs(Sin(0)) < 1E-12 And Abs(Cos(0) - 1) < 1E-12, "Sin Cos"
Ok Abs(Tan(Atn(1)) - 1) < 1E-12, "Tan Atn"
Ok Abs(Atn(1) * 4 - 3.14159265358979) < 1E-12, "pi"
Ok Abs(Exp(1) - 2.71828182845905) < 1E-12 And Abs(Log(Exp(2)) - 2) < 1E-12, "Exp Log"
Ok Hex(255) = "FF" And Hex(-1) = "FFFF" And Hex(-1 - 65536) = "FFFEFFFF" And Hex(0) = "0", "Hex"
Ok Oct(8) = "10" And Oct(-1) = "177777", "Oct"
On Error Resume Next
x = Sqr(-1): Ok Err.Number = 5, "Sqr of a negative"
Err.Clear: x = Log(0): Ok Err.Number = 5, "Log of 0"
Err.Clear: x = Exp(1000): Ok Err.Number = 6, "Exp overflow"
Err.Clear: x = Round(1.5, -1): Ok Err.Number = 5, "Round with negative digits"
On Error GoTo 0

' Rnd: the game's generator. The runner starts it from its power-on state.
Dim r1, r2, i, bon
r1 = Rnd
Ok TypeName(r1) = "Single" And r1 >= 0 And r1 < 1, "Rnd in [0, 1)"
Ok Rnd(0) = r1, "Rnd(0) repeats the last number"
r1 = Rnd(-3): r2 = Rnd
Ok Rnd(-3) = r1 And Rnd = r2, "Rnd of a negative number restarts a sequence"
bon = True
For i = 1 To 1000
    r1 = Rnd
    If r1 < 0 Or r1 >= 1 Then bon = False
Next
Ok bon, "1000 draws in range"
Randomize 42
r1 = Rnd
Randomize 42
Ok Rnd <> 2, "Randomize with a seed"
Randomize
Ok TypeName(Timer) = "Single" And Timer = 43200.5, "Timer reads the game clock"
Ok VarType(Now) = vbDate And Now > 40000, "Now"
Ok Round(0.125, 2) = 0.12 And Round(0.375, 2) = 0.38 And Round(-0.125, 2) = -0.12, "Round with digits takes an exact half to even"
