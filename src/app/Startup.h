#pragma once

// Opens the program's default window, the main window.
void MakeDefaultView();

// The program from start-up to shut-down; returns the process's exit status.
// makeDefaultView opens the default window once the framework runs.
int RunProgram(int& argc, char** argv, void (*makeDefaultView)() = MakeDefaultView);
