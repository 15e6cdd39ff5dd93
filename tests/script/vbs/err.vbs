' Err.Raise: numbers, kept fields, help fields; Err.Description is the bare message.
On Error Resume Next
Err.Raise
Ok Err.Number = 450, "Raise without arguments is 450"
Err.Clear
Err.Raise 65536
Ok Err.Number = 5, "a number above 16 bits that is not a full code is 5"
Err.Clear
Err.Raise 65535
Ok Err.Number = 65535, "65535 is a user number"
Err.Clear
Err.Raise 0
Ok Err.Number = 5, "Raise 0 is 5"
Err.Clear
Err.Raise &h8007000E
Ok Err.Number = 7, "out of memory maps to 7"
Err.Clear
Err.Raise &h800A000D
Ok Err.Number = 13, "a VBScript code maps to its number"
Err.Clear
Err.Raise vbObjectError + 7
Ok Err.Number = vbObjectError + 7, "a user code keeps its number"

Err.Clear
Err.Raise 1000, "Src", "Desc", "aide.hlp", 42
Ok Err.HelpFile = "aide.hlp" And Err.HelpContext = 42, "Raise stores the help fields"
Err.Raise 1001
Ok Err.Number = 1001 And Err.Source = "Src" And Err.Description = "Desc", "omitted fields keep their values"
Ok Err.HelpFile = "aide.hlp" And Err.HelpContext = 42, "the help fields too"
Err.Clear
Ok Err.HelpFile = "" And Err.HelpContext = 0, "Clear empties them"
Err.Raise 9
Ok Err.Description = "Subscript out of range" And Err.Source = "Microsoft VBScript runtime error", "defaults after Clear"
Err.Clear
Err.Description = "Mine"
Err.Raise 9
Ok Err.Description = "Mine", "a description set before Raise is kept"

Err.Clear
Dim x
x = Nothing_Here(1)
Ok Err.Number = 13 Or Err.Number = 35 Or Err.Number = 500, "an unknown procedure"
Err.Clear
Dim t(1)
Call Missing_Sub
Ok InStr(Err.Description, "'") = 0, "Err.Description has no name suffix"
