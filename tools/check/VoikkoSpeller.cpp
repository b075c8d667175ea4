#include "VoikkoSpeller.h"

#ifdef KIEPURA_HAVE_VOIKKO
#include <libvoikko/voikko.h>
#endif

using namespace Qt::StringLiterals;

namespace kp::check {

#ifdef KIEPURA_HAVE_VOIKKO

namespace {

class VoikkoSpeller final : public Speller {
public:
    explicit VoikkoSpeller(VoikkoHandle* handle) : handle_(handle) {}
    ~VoikkoSpeller() override { voikkoTerminate(handle_); }
    VoikkoSpeller(const VoikkoSpeller&) = delete;
    VoikkoSpeller& operator=(const VoikkoSpeller&) = delete;

    bool knows(const QString& word) override
    {
        return voikkoSpellCstr(handle_, word.toUtf8().constData()) == VOIKKO_SPELL_OK;
    }

private:
    VoikkoHandle* handle_;
};

} // namespace

bool voikkoBuiltIn()
{
    return true;
}

VoikkoOpening openVoikko()
{
    const char* error = nullptr;
    VoikkoHandle* handle = voikkoInit(&error, "fi", nullptr);
    if (!handle)
        return {nullptr, u"Voikon suomen sanastoa ei saatu käyttöön: %1"_s.arg(QString::fromUtf8(error))};
    // Words in capitals are not waved through: each is looked up in the forms the checker tries.
    voikkoSetBooleanOption(handle, VOIKKO_OPT_ACCEPT_ALL_UPPERCASE, 0);
    return {std::make_unique<VoikkoSpeller>(handle), {}};
}

#else

bool voikkoBuiltIn()
{
    return false;
}

VoikkoOpening openVoikko()
{
    return {nullptr, u"kiepura-check on käännetty ilman Voikkoa"_s};
}

#endif

} // namespace kp::check
