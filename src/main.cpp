// Placeholder entry point until the application is wired in.
int main() { return 0; }
