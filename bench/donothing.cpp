// The cheapest program there is to start: it does nothing. Linked
// statically, it is the floor that elapso's whole runs are measured
// against, with the same arguments.
int main()
{
	return 0;
}
