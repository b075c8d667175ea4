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

QString valueOf(voikko_mor_analysis* analysis, const char* key)
{
    // Voikko hands out a copy of the value in UTF-8, which is ours to free.
    char* value = voikko_mor_analysis_value_cstr(analysis, key);
    const QString text = value ? QString::fromUtf8(value) : QString();
    voikko_free_mor_analysis_value_cstr(value);
    return text;
}

// The last part of a compound from Voikko's word bases of its dictionary form,
// "+pihlajan(pihlaja)+marja(marja)": the last part that is a word of its own, with the
// derivations after it ("+kassa(kassa)+myy(myydä)+jä(+jä)" gives MYYJÄ).
QString lastPart(const QString& wordBases, const QString& base)
{
    QStringList parts;
    int depth = 0;
    QString part;
    for (const QChar c : wordBases) {
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        if (c == u'+' && depth == 0) {
            parts.append(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.append(part);
    QString head;
    for (const QString& p : parts) {
        const qsizetype open = p.indexOf(u'(');
        const QString surface = open < 0 ? p : p.left(open);
        // A piece without a base of its own joins the part before it ("+melo(meloa)+n+ta(+ta)").
        const bool joining = open < 0 || p.mid(open + 1).startsWith(u'+');
        if (surface.isEmpty() || surface == u"-"_s)
            continue;
        head = joining ? head + surface : surface;
    }
    return head.isEmpty() ? base : head;
}

voikko_mor_analysis* chosen(voikko_mor_analysis** analyses, const QString& lower)
{
    if (!analyses[0])
        return nullptr;
    for (int i = 0; analyses[i]; ++i) {
        if (valueOf(analyses[i], "BASEFORM").toLower() == lower)
            return analyses[i];
    }
    if (valueOf(analyses[0], "CLASS") == u"teonsana"_s)
        return analyses[0];
    for (int i = 0; analyses[i]; ++i) {
        if (valueOf(analyses[i], "CLASS") == u"nimisana"_s)
            return analyses[i];
    }
    return analyses[0];
}

class VoikkoMorphology final : public Morphology {
public:
    explicit VoikkoMorphology(VoikkoHandle* handle) : handle_(handle) {}
    ~VoikkoMorphology() override { voikkoTerminate(handle_); }
    VoikkoMorphology(const VoikkoMorphology&) = delete;
    VoikkoMorphology& operator=(const VoikkoMorphology&) = delete;

    // A word that is its own dictionary form is read so (KUUSI the tree, not the plural of KUU);
    // otherwise a verb read first stays a verb (VIRTAA is flowing, not a current), and a noun
    // reading goes before a name (LAHJAT are gifts).
    WordForm analyse(const QString& word) override
    {
        WordForm form{word.toUpper(), word.toUpper(), false, false, false, false, false};
        const QString lower = word.toLower();
        voikko_mor_analysis** analyses = voikkoAnalyzeWordCstr(handle_, lower.toUtf8().constData());
        if (!analyses)
            return form;
        if (voikko_mor_analysis* analysis = chosen(analyses, lower)) {
            const QString kind = valueOf(analysis, "CLASS");
            const QString grammaticalCase = valueOf(analysis, "SIJAMUOTO");
            form.base = valueOf(analysis, "BASEFORM").toUpper();
            form.verb = kind == u"teonsana"_s;
            form.noun = kind == u"nimisana"_s;
            form.name = kind == u"etunimi"_s || kind == u"sukunimi"_s || kind == u"paikannimi"_s || kind == u"nimi"_s;
            form.function = kind == u"asemosana"_s || kind == u"sidesana"_s || kind == u"suhdesana"_s
                            || kind == u"seikkasana"_s || kind == u"kieltosana"_s || kind == u"huudahdussana"_s;
            form.basicCase = grammaticalCase == u"nimento"_s || grammaticalCase == u"osanto"_s;
            form.head = form.noun ? lastPart(valueOf(analysis, "WORDBASES"), form.base).toUpper() : form.base;
        }
        voikko_free_mor_analysis(analyses);
        return form;
    }

private:
    VoikkoHandle* handle_;
};

VoikkoHandle* openHandle(const char** error)
{
    return voikkoInit(error, "fi", nullptr);
}

} // namespace

bool voikkoBuiltIn()
{
    return true;
}

VoikkoOpening openVoikko()
{
    const char* error = nullptr;
    const auto failed = [&error] {
        return VoikkoOpening{nullptr, nullptr,
                             u"Voikon suomen sanastoa ei saatu käyttöön: %1"_s.arg(QString::fromUtf8(error))};
    };
    VoikkoHandle* handle = openHandle(&error);
    if (!handle)
        return failed();
    // Words in capitals are not waved through: each is looked up in the forms the checker tries.
    voikkoSetBooleanOption(handle, VOIKKO_OPT_ACCEPT_ALL_UPPERCASE, 0);
    VoikkoHandle* analysis = openHandle(&error);
    if (!analysis) {
        voikkoTerminate(handle);
        return failed();
    }
    return {std::make_unique<VoikkoSpeller>(handle), std::make_unique<VoikkoMorphology>(analysis), {}};
}

#else

bool voikkoBuiltIn()
{
    return false;
}

VoikkoOpening openVoikko()
{
    return {nullptr, nullptr, u"kiepura-check on käännetty ilman Voikkoa"_s};
}

#endif

} // namespace kp::check
