' Colour constants and the message box's flags are Long, even the small ones.
Ok VarType(vbBlack) = vbLong And VarType(vbRed) = vbLong And VarType(vbYellow) = vbLong, "small colours are Long"
Ok VarType(vbWhite) = vbLong And TypeName(vbBlue) = "Long", "large colours are Long"
Ok VarType(vbMsgBoxHelpButton) = vbLong And vbMsgBoxHelpButton = 16384, "vbMsgBoxHelpButton is a Long"
Ok VarType(vbMsgBoxSetForeground) = vbLong And VarType(vbMsgBoxRight) = vbLong And VarType(vbMsgBoxRtlReading) = vbLong, "large flags"
Ok VarType(vbRed * 200) = vbLong And vbRed * 200 = 51000, "so arithmetic on them does not overflow an Integer"
Ok VarType(vbSunday) = vbInteger And VarType(vbString) = vbInteger, "other numeric constants stay Integer"
