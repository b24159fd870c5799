#pragma once
#include "uDataHora.h"

// Dates as spreadsheets count them. Excel's serial days start at 30 December 1899, as TDataHora's
// do, but Excel counts a 29 February 1900 that never was: its serials before 1 March 1900 are one
// day off ours. Workbooks made in the 1904 system count from 1 January 1904.
class TDataExcel {
 public:
  static double Serial(TDataHora data);
  static TDataHora DeSerial(double serial, bool sistema1904 = false);
};
