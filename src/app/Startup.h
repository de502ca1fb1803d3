#pragma once

// The program from start-up to shut-down; returns the process's exit status.
int RunProgram(int& argc, char** argv);

// Opens the program's default window, the main window.
void MakeDefaultView();
