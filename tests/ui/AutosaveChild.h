#pragma once

// The program as tests/ui/AutosaveTest.cpp runs it in a child process: the
// frame set up as src/app/main.cpp sets it up (the settings file in the
// configuration folder, the recovery folder in the data folder, both found
// through the XDG variables the test points at temporary folders), then a
// script of steps given as arguments, one per argument:
//   out=DIR        where reports go (first)
//   recover=HOW    how the recovery dialog at start is answered: open (the
//                  default), later or delete; what it showed goes to
//                  DIR/dialog.txt
//   cube=N         a new document with a cube of N dimensions
//   open=PATH      opens a body file
//   turn           turns the active document
//   report         DIR/report.txt: one line per document window
//                  "caption|folder|file or none|modified or saved", and
//                  DIR/document-I.body its body's file (I from 1); then
//                  DIR/ready
//   wait=PATH      waits until the file exists
//   quit           closes the frame, discarding every change (a clean exit)
// The error boxes shown go to DIR/errors.txt. Runs as
// `ui_tests AutosaveChild STEP...`.
inline constexpr const char* AutosaveChildName = "AutosaveChild";
