// The cheapest program there is to start: it does nothing. Linked
// statically (donothing), it is the floor that elapso's whole runs are
// measured against, with the same arguments; linked as elapso is
// (donothingpie), the floor of a program built so.
int main()
{
	return 0;
}
