// A shared library in the module's place that lacks the module's entry point.
extern "C" int wimpelSomethingElse()
{
    return 0;
}
