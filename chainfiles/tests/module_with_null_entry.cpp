// A shared library in the module's place whose entry point gives nothing.
extern "C" const void *wimpelSvgPrintModule()
{
    return nullptr;
}
