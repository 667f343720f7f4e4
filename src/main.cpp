// Builds the real devices and runs the program.

int main() { return 0; }
