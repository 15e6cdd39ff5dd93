' Dates: literals, conversions, parts, arithmetic on the calendar, names and formats (the clock reads
' 15 March 2023, 12:00:00).
Ok VarType(#1/31/2000#) = vbDate, "a date literal is a Date"
Ok CDbl(#1/1/2000#) = 36526 And CDbl(#12/30/1899#) = 0 And CDbl(#12/31/1899#) = 1, "day numbers"
Ok #2000-01-31# = #1/31/2000# And #January 31, 2000# = #1/31/2000# And #31 Jan 2000# = #1/31/2000#, "literal forms"
Ok CDbl(#12:00#) = 0.5 And CDbl(#6:00 AM#) = 0.25 And CDbl(#6:00 PM#) = 0.75, "times"
Ok #1/31/2000 3:45:10 PM# = #2000-01-31 15:45:10#, "date and time"
Ok CDbl(#1/1/30#) = CDbl(#1/1/1930#) And CDbl(#1/1/29#) = CDbl(#1/1/2029#), "two-digit years"

Ok CStr(#1/31/2000#) = "1/31/2000", "a date alone"
Ok CStr(#3:04:05 PM#) = "3:04:05 PM", "a time alone"
Ok CStr(#1/5/2000 3:04:05 PM#) = "1/5/2000 3:04:05 PM", "both"
Ok CStr(CDate(0)) = "12:00:00 AM", "zero"
Ok CStr(CDate(-1.5)) = "12/29/1899 12:00:00 PM", "a negative date keeps the time as the fraction's size"
Ok "d=" & #12:00:00 AM# = "d=12:00:00 AM", "midnight"

Ok CDate("2000-01-31") = #1/31/2000# And CDate("31/1/2000") = #1/31/2000#, "CDate of texts"
Ok CDate("January 31, 2000") = #1/31/2000# And CDate(" 1/31/2000 ") = #1/31/2000#, "month names, blanks"
Ok CDate(1.5) = #12/31/1899 12:00#, "CDate of a number"
Ok CDate("3/1") = #3/1/2023#, "a missing year is this year"
Ok IsDate("1/31/2000") And IsDate(#1/1/2000#) And Not IsDate("6") And Not IsDate("13/13/2000"), "IsDate"
Ok Not IsDate(36526) And Not IsDate(Empty) And Not IsDate("1/1/10000") And Not IsDate("6.1.2002"), "IsDate refuses"
On Error Resume Next
Dim x
x = CDate("hello")
Ok Err.Number = 13, "CDate of a bad text is 13"
Err.Clear
x = CDate(Null)
Ok Err.Number = 94, "CDate(Null) is 94"
Err.Clear
x = CDate(3000000)
Ok Err.Number = 6, "out of range is 6"
Err.Clear
On Error GoTo 0

Ok Year(36526) = 2000 And Month(#2/29/2000#) = 2 And Day(-1.5) = 29, "Year, Month, Day"
Ok Hour("3:45 PM") = 15 And Minute(#3:45:10 PM#) = 45 And Second(#3:45:10 PM#) = 10, "Hour, Minute, Second"
Ok VarType(Year(Date)) = vbInteger And IsNull(Month(Null)), "Integer results; Null gives Null"
Ok Year(Empty) = 1899 And Month(Empty) = 12 And Day(Empty) = 30, "Empty is day 0"
Ok Second(#11:59:59 PM#) = 59, "the last second"

Ok Date = #3/15/2023# And VarType(Date) = vbDate, "Date from the game's clock"
Ok Time = #12:00:00 PM# And VarType(Time) = vbDate, "Time"
Ok Now = #3/15/2023 12:00:00 PM#, "Now"

Ok Weekday(#1/1/2000#) = 7 And Weekday(#1/1/2000#, vbMonday) = 6 And Weekday(#1/2/2000#) = 1, "Weekday"
Ok WeekdayName(1) = "Sunday" And WeekdayName(1, True, vbMonday) = "Mon" And WeekdayName(7, False) = "Saturday", "WeekdayName"
Ok MonthName(1) = "January" And MonthName(12, True) = "Dec", "MonthName"
On Error Resume Next
x = MonthName(13)
Ok Err.Number = 5, "MonthName(13) is 5"
Err.Clear
x = WeekdayName(8)
Ok Err.Number = 5, "WeekdayName(8) is 5"
Err.Clear
x = Weekday(Date, 8)
Ok Err.Number = 5, "a bad first day of the week is 5"
Err.Clear
On Error GoTo 0

Ok DateSerial(2000, 13, 1) = #1/1/2001# And DateSerial(2000, 0, 1) = #12/1/1999#, "DateSerial carries months"
Ok DateSerial(2000, 1, 0) = #12/31/1999# And DateSerial(2000, 1, -1) = #12/30/1999#, "and days"
Ok DateSerial(2000, 2, 30) = #3/1/2000# And DateSerial(1999, 2, 29) = #3/1/1999#, "leap years"
Ok DateSerial(1990 - 10, 8 - 2, 1 - 1) = #5/31/1980# And DateSerial(99, 1, 1) = #1/1/1999#, "two-digit years are 19xx"
Ok TimeSerial(0, 90, 0) = #1:30:00 AM# And TimeSerial(12 - 6, -15, 0) = #5:45:00 AM#, "TimeSerial carries"
Ok CStr(TimeSerial(25, 0, 0)) = "12/31/1899 1:00:00 AM", "into days"

Ok DateAdd("m", 1, #1/31/2000#) = #2/29/2000# And DateAdd("m", 1, #1/31/1995#) = #2/28/1995#, "months keep the day, clamped"
Ok DateAdd("yyyy", 1, #2/29/2000#) = #2/28/2001# And DateAdd("q", 1, #11/30/2000#) = #2/28/2001#, "years and quarters"
Ok DateAdd("m", -1, #3/31/2000#) = #2/29/2000#, "backwards"
Ok DateAdd("d", 1, #1/31/2000 6:00 PM#) = #2/1/2000 6:00 PM# And DateAdd("ww", 1, #1/1/2000#) = #1/8/2000#, "days and weeks"
Ok DateAdd("h", 30, #1/1/2000#) = #1/2/2000 6:00 AM# And DateAdd("n", -1, #1/1/2000#) = #12/31/1999 11:59 PM#, "hours and minutes"
Ok DateAdd("s", 61, #1/1/2000#) = #1/1/2000 12:01:01 AM#, "seconds"
On Error Resume Next
x = DateAdd("x", 1, Date)
Ok Err.Number = 5, "a bad interval is 5"
Err.Clear
x = DateAdd("yyyy", 9000, Date)
Ok Err.Number = 5, "beyond year 9999 is 5"
Err.Clear
On Error GoTo 0

Dim d1, d2
d1 = #1/31/2009#
d2 = #1/31/2010 11:59 PM#
Ok DateDiff("yyyy", d1, d2) = 1 And DateDiff("q", d1, d2) = 4 And DateDiff("m", d1, d2) = 12, "DateDiff years, quarters, months"
Ok DateDiff("y", d1, d2) = 365 And DateDiff("d", d1, d2) = 365 And DateDiff("w", d1, d2) = 52, "days and whole weeks"
Ok DateDiff("ww", d1, d2) = 53, "first days of the week crossed"
Ok DateDiff("h", d1, d2) = 8783 And DateDiff("n", d1, d2) = 527039 And DateDiff("s", d1, d2) = 31622340, "time units"
Ok DateDiff("yyyy", #12/31/1999#, #1/1/2000#) = 1 And DateDiff("d", d2, d1) = -365, "boundaries; negative"
Ok VarType(DateDiff("d", d1, d2)) = vbLong, "a Long"

Ok DatePart("yyyy", #3/15/2023#) = 2023 And DatePart("q", #3/15/2023#) = 1 And DatePart("y", #2/1/2023#) = 32, "DatePart"
Ok DatePart("w", #1/1/2000#) = 7 And DatePart("ww", #1/1/2000#) = 1 And DatePart("ww", #12/31/2000#) = 54, "weeks, first of January"
Ok DatePart("ww", #1/1/2021#, vbMonday, vbFirstFourDays) = 53 And DatePart("ww", #1/4/2021#, vbMonday, vbFirstFourDays) = 1, "four days"
Ok DatePart("ww", #12/31/2024#, vbMonday, vbFirstFourDays) = 1, "late December in week 1"
Ok DatePart("ww", #1/1/2015#, vbMonday, vbFirstFourDays) = 1 And DatePart("ww", #1/1/2016#, vbMonday, vbFirstFourDays) = 53, "a first week of exactly four days counts"
Ok DatePart("ww", #1/1/2000#, vbSunday, vbFirstFullWeek) = 52 And DatePart("ww", #1/2/2000#, vbSunday, vbFirstFullWeek) = 1, "full weeks"

x = #1/5/2000 3:04:05 PM#
Ok FormatDateTime(x) = "1/5/2000 3:04:05 PM" And FormatDateTime(x, vbLongDate) = "Wednesday, January 5, 2000", "FormatDateTime 0, 1"
Ok FormatDateTime(x, vbShortDate) = "1/5/2000" And FormatDateTime(x, vbLongTime) = "3:04:05 PM", "2, 3"
Ok FormatDateTime(x, vbShortTime) = "15:04" And FormatDateTime(#1/5/2000#, 4) = "00:00", "4"

Ok VarType(#1/1/2000# + 1) = vbDate And #1/1/2000# + 1 = #1/2/2000#, "Date + number"
Ok VarType(#1/2/2000# - #1/1/2000#) = vbDouble And #1/2/2000# - #1/1/2000# = 1, "Date - Date"
Ok #1/1/2000# < #1/2/2000# And #1/1/2000# = 36526, "comparisons"
