// Declare binds --size into the arguments that Run later reads; Run refuses sizes below 10, then
// prints a fixed error text.
void Declare(CLI::App& verb, TArgs& args) {
  verb.add_option("--size", args.Size, "Size of the body, from 10 to 500");
}

void Run(const TArgs& args) {
  if (args.Size < 10) throw TUsageError("--size must be at least 10");  // FOUND
  std::cerr << "cannot write the picture" << '\n';  // FOUND
}

// Registering this namespace-scope value ties Declare and Run to the plant verb.
const bool registered = RegisterVerb<TArgs>("plant", "Plant a body, for the checker's own test", Declare, Run);
