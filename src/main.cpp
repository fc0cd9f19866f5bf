// The desktop host: parses the command line, opens the window and runs the game.
int main() { return 0; }
