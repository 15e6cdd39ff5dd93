' Scripts get no UI, no objects of their own, no code built at run time.
On Error Resume Next
Dim o
MsgBox "bonjour"
Ok Err.Number = 70, "MsgBox"
Ok Err.Description = "Permission denied", "description"
Err.Clear
x = InputBox("?")
Ok Err.Number = 70, "InputBox"
Err.Clear
Set o = CreateObject("Scripting.FileSystemObject")
Ok Err.Number = 70, "CreateObject"
Ok IsEmpty(o), "nothing created"
Err.Clear
Set o = GetObject("winmgmts:")
Ok Err.Number = 70, "GetObject"
Err.Clear
Execute "x = 1"
Ok Err.Number = 70, "Execute"
Err.Clear
ExecuteGlobal "x = 1"
Ok Err.Number = 70, "ExecuteGlobal"
Err.Clear
x = Eval("1 + 1")
Ok Err.Number = 70, "Eval"
