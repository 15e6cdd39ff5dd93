' Intrinsic constants, RGB and ScriptEngine.
Ok vbSunday = 1 And vbMonday = 2 And vbSaturday = 7 And vbUseSystemDayOfWeek = 0, "days of the week"
Ok vbFirstJan1 = 1 And vbFirstFourDays = 2 And vbFirstFullWeek = 3, "first week of the year"
Ok vbGeneralDate = 0 And vbLongDate = 1 And vbShortDate = 2 And vbLongTime = 3 And vbShortTime = 4, "date formats"
Ok vbBlack = 0 And vbRed = 255 And vbGreen = 65280 And vbYellow = 65535, "colours"
Ok vbBlue = 16711680 And vbMagenta = 16711935 And vbCyan = 16776960 And vbWhite = 16777215, "more colours"
Ok VarType(vbGreen) = vbLong And VarType(vbRed) = vbLong, "colours are positive Long numbers"
Ok vbFormFeed = Chr(12) And vbVerticalTab = Chr(11), "form feed and vertical tab"
Ok vbOKOnly = 0 And vbOKCancel = 1 And vbYesNo = 4 And vbCritical = 16 And vbQuestion = 32, "message box buttons"
Ok vbExclamation = 48 And vbInformation = 64 And vbDefaultButton2 = 256 And vbSystemModal = 4096, "icons and flags"
Ok vbMsgBoxSetForeground = 65536 And vbMsgBoxRtlReading = 1048576, "large flags"
Ok vbOK = 1 And vbCancel = 2 And vbAbort = 3 And vbRetry = 4 And vbIgnore = 5 And vbYes = 6 And vbNo = 7, "answers"
Ok vbCurrency = 6 And vbDecimal = 14, "VarType codes"

Ok RGB(255, 0, 0) = vbRed And RGB(0, 255, 0) = vbGreen And RGB(0, 0, 255) = vbBlue, "RGB"
Ok RGB(300, 0, 0) = 255 And VarType(RGB(1, 2, 3)) = vbLong And RGB(1, 2, 3) = 197121, "RGB clamps; a Long"
On Error Resume Next
Dim x
x = RGB(-1, 0, 0)
Ok Err.Number = 5, "a negative part is 5"
On Error GoTo 0

Ok ScriptEngine = "VBScript" And ScriptEngineMajorVersion = 5 And ScriptEngineMinorVersion = 8, "ScriptEngine"
Ok VarType(ScriptEngineBuildVersion) = vbLong, "build number"
