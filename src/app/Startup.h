#pragma once

// Opens the program's default window, the main window.
void MakeDefaultView();

// Sets the process up as the program runs in it: a write to a pipe whose reader
// has gone fails with an error that the writer reports, rather than ending the
// program. The first step of RunProgram.
void PrepareProcess();

// The program from start-up to shut-down; returns the process's exit status.
// makeDefaultView opens the default window once the framework runs.
int RunProgram(int& argc, char** argv, void (*makeDefaultView)() = MakeDefaultView);
