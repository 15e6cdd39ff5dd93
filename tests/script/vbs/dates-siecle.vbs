' DateSerial with a two-digit year: 0-29 are 2000-2029, 30-99 are 1930-1999.
Ok DateSerial(0, 1, 1) = #1/1/2000#, "0 is 2000"
Ok DateSerial(29, 12, 31) = #12/31/2029#, "29 is 2029"
Ok DateSerial(30, 1, 1) = #1/1/1930#, "30 is 1930"
Ok DateSerial(99, 1, 1) = #1/1/1999#, "99 is 1999"
Ok DateSerial(5, 13, 1) = #1/1/2006#, "months carry from the mapped year"
Ok DateSerial(100, 1, 1) = #1/1/100#, "100 is taken as it stands"
