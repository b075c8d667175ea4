/*
 * Builds the game's fixed tables from '|'-separated text, one list entry per piece. GameState
 * copies each table into its own list once, when the state is made.
 */
#include "game/Lists.h"

namespace kp::lists {

namespace {
// Splits the whole text at every '|'. Empty pieces are kept, so a stray "||" would add an empty
// entry.
QStringList split(const char16_t* words)
{
    return QString::fromUtf16(words).split(u'|');
}
} // namespace

// The wheel's 33 segments: point values, plus the text segments "ROSVO" and "OHI", which the stage
// names when a turn passes.
QStringList wheelSegments()
{
    return split(u"250|350|200|ROSVO|500|300|750|900|OHI|1300|850|400|600|OHI|800|1600|450|500|"
                 u"750|850|100|150|850|1200|950|750|250|100|350|400|800|700|550");
}

// Each letter order holds the same 29 letters in its own sequence, with "Å" last in all three.
QStringList letterOrder1()
{
    return split(u"A|E|I|O|K|N|M|T|S|L|U|R|J|P|H|Ä|Ö|V|D|G|F|Y|Q|W|B|C|Z|X|Å");
}

QStringList letterOrder2()
{
    return split(u"E|I|N|A|O|P|L|M|T|K|S|U|R|J|H|Y|Ä|Ö|V|F|D|X|G|Q|W|B|C|Z|Å");
}

QStringList letterOrder3()
{
    return split(u"S|P|E|N|M|I|A|T|L|R|J|K|U|D|O|H|Ä|Ö|Q|V|G|F|Y|W|B|C|Z|X|Å");
}

// Sixteen prizes for a solved puzzle, kept exactly as written because they are shown as text.
QStringList prizes()
{
    // Quoted as the prize cards read, double space and missing currency included.
    return split(u"Matkakiikarit. Arvo 420 mk.|"
                 u"Miesten rannekello, kissankultaa. Arvo 530 mk.|"
                 u"Naisten rannekello.  Arvo 500 mk.|"
                 u"Tukholman 24h risteily 2:lle. Arvo 390 mk.|"
                 u"Hyvä terveys -kirjasarja. Arvo 366.|"
                 u"Videot, jossa ShowView. Arvo 1300 mk.|"
                 u"CD-soitin. Arvo 935 mk.|"
                 u"Jäätelökone. Arvo 230 mk.|"
                 u"Leivänpaahdin. Arvo 300 mk.|"
                 u"Attaseia laukku. Arvo 299 mk.|"
                 u"Sinisafiiri riipus ja ketju. Arvo 985 mk.|"
                 u"Nahka reppu ja lompakko. Arvo 400 mk.|"
                 u"Timanttikorvakoru. Arvo 745 mk.|"
                 u"Teflon Piippi paisto kasari. Arvo 450 mk.|"
                 u"Suomi-Englanti-Suomi sanakirja. Arvo 585 mk.|"
                 u"Kronolux pöytäkello. Arvo 1000 mk.");
}

// Nine travel prizes, one list apart from the puzzle prizes.
QStringList travelPrizes()
{
    return split(u"Egypti Hurghada 2:lle 2 vk. Arvo 2400 mk.|"
                 u"Costa del sol. Arvo 1740 mk.|"
                 u"Portugali Madeira. Arvo 2532 mk.|"
                 u"Lanzarote Puerto Del Carmen. 2:lle 2 vk. Arvo 4700 mk.|"
                 u"Kypros Limassol 2:lle 2 vk. Arvo 2435 mk.|"
                 u"Gran Canaria Las Palmas 1:lle 1 vk. Arvo 2000 mk.|"
                 u"Espanja Costa Del Sol 1:lle 2 vk. Arvo 1900 mk.|"
                 u"Playa De Las Palmas 2:lle 1 vk. Arvo 2100 mk.|"
                 u"Teneriffa Puerto De La Cruz. 2:lle 1 vk. Arvo 2300 mk.");
}

} // namespace kp::lists
