// The template catalogue reader (SWTPL.dat): decoding, then the JSON lines of --list-templates and
// a re-encoding that must read back to the same records.
#include "FuzzSupport.h"
#include "document/TemplateCatalogue.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt("fuzz_catalogue");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TemplateCatalogue catalogue;
    if (!catalogue.decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))) return 0;
    catalogue.toJsonLines();
    TemplateCatalogue again;
    if (!again.decode(TemplateCatalogue::encode(catalogue.records()))) abort();
    if (again.size() != catalogue.size()) abort();
    return 0;
}
