' What a host's scripts hold is capped (256 MiB): past it, error 7; what is freed may be used again.
Dim a(40), i, n
On Error Resume Next
For i = 0 To 40
    a(i) = Space(10000000)
    If Err.Number <> 0 Then Exit For
Next
n = Err.Number
Ok n = 7, "holding more than the cap is error 7"
Ok i >= 24 And i <= 27, "after about 256 MiB"
Err.Clear
Erase a
a(0) = Space(10000000)
Ok Err.Number = 0 And Len(a(0)) = 10000000, "memory freed counts again"
