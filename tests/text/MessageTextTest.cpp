/*
 * Checks the program's message texts. Every catalogued identifier must have a Turkish source and
 * an English translation that use the same %n placeholders. Designed messages are rendered in both
 * languages and compared character for character. A table of user language lists checks which
 * language ChooseLanguage picks. Render installs a language for one message and then puts Turkish
 * back, so no test leaves English installed for the next one.
 */
#include <cerrno>
#include <set>
#include <string>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include "construct/ConstructMessages.h"
#include "document/SectionRefusal.h"
#include "model/Messages.h"
#include "model/ModelMessages.h"
#include "support/MessageChecks.h"
#include "text/Language.h"
#include "text/MessageCatalogue.h"
#include "text/MessageText.h"

namespace {

// The English translation as the program loads it.
const QTranslator& English() {
  // The translator is loaded once, on the first call. Later calls re-check the stored result, so a
  // missing resource fails every test that uses it.
  static QTranslator translator;
  static const bool loaded = translator.load(QStringLiteral(":/i18n/tessarim_en.qm"));
  EXPECT_TRUE(loaded);
  return translator;
}

// Collects the distinct %1 to %9 marks of a text. A set ignores order and repeats, so "'%1', satır
// %2: %3" and "%3 %1 %2 %1" both give {%1, %2, %3}.
std::set<QString> Placeholders(const QString& text) {
  std::set<QString> found;
  static const QRegularExpression mark(QStringLiteral("%[1-9]"));
  for (auto it = mark.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
  return found;
}

// Renders the message in the language and puts Turkish back.
std::string Render(TLanguage language, const TMessage& message) {
  // EXPECT does not abort the test, so Turkish is restored below even when installing fails.
  EXPECT_TRUE(InstallLanguage(language));
  const std::string text = MessageText(message).toStdString();
  // Turkish is the language every other Render call and test expects to start from.
  InstallLanguage(TLanguage::Turkish);
  return text;
}

// Every identifier has its Turkish text in the catalogue and an English one in
// the translation, with the same arguments: a missing translation would show
// Turkish to an English reader, a lost %n would drop a file name or a line.
TEST(MessageCatalogue, EveryIdentifierHasTurkishAndEnglishTexts) {
  const auto catalogue = MessageCatalogue();
  // ASSERT stops the test here: comparing texts entry by entry makes no sense once the count
  // differs from the number of identifiers.
  ASSERT_EQ(catalogue.size(), static_cast<std::size_t>(MessageIdCount));
  for (const TCatalogueEntry& entry : catalogue) {
    SCOPED_TRACE(MessageIdName(entry.Id));
    const QString turkish = QString::fromUtf8(entry.Text.Source);
    EXPECT_FALSE(turkish.isEmpty());
    // An entry with Numerus of 0 or more has plural forms. Both n = 1 and n = 2 are translated so
    // that the English singular and plural are each checked. Other entries pass -1, which asks for
    // no plural form.
    const int forms = entry.Numerus >= 0 ? 2 : 1;
    for (int n = 1; n <= forms; ++n) {
      // The translation is looked up by context, source text and disambiguation; an empty result
      // means there is none.
      const QString english =
          English().translate(MessageContext, entry.Text.Source, entry.Text.Disambiguation, entry.Numerus >= 0 ? n : -1);
      EXPECT_FALSE(english.isEmpty()) << "no English for \"" << entry.Text.Source << "\"";
      // Turkish gives the expected set, because it is the text the catalogue holds.
      std::set<QString> expected = Placeholders(turkish);
      // The element's noun in the plural, which Turkish does not use after a number.
      if (entry.Id == TMessageId::OffIndexOutOfRange || entry.Id == TMessageId::OffIndexWithoutElements)
        expected.insert(QStringLiteral("%3"));
      EXPECT_EQ(Placeholders(english), expected) << english.toStdString();
    }
  }
  // System error reasons are only checked for having some English text; their placeholders are not
  // compared.
  for (const TSystemErrorEntry& entry : SystemErrorCatalogue()) {
    SCOPED_TRACE(entry.Text.Disambiguation);
    EXPECT_FALSE(English().translate(SystemErrorContext, entry.Text.Source, entry.Text.Disambiguation).isEmpty());
  }
}

// One rendering case: a test name, the message, and the exact Turkish and English texts it must
// give.
struct TDesignedText {
  const char* Name;
  TMessage Message;
  const char* Turkish;
  const char* English;
};

// Lets googletest print a failing case by its name rather than as raw bytes of the struct.
void PrintTo(const TDesignedText& c, std::ostream* out) { *out << c.Name; }

class DesignedText : public ::testing::TestWithParam<TDesignedText> {};

// The Turkish texts are the designed ones, character for character; the
// English ones say the same.
TEST_P(DesignedText, InBothLanguages) {
  // Both languages are rendered from the same message, so its arguments and nested messages are
  // formatted twice.
  const TDesignedText& c = GetParam();
  EXPECT_EQ(Render(TLanguage::Turkish, c.Message), c.Turkish);
  EXPECT_EQ(Render(TLanguage::English, c.Message), c.English);
}

// The name lambda turns each Name into the test's suffix, so names must be unique within an
// instantiation.
INSTANTIATE_TEST_SUITE_P(
    Check, DesignedText,
    ::testing::Values(
        TDesignedText{"BodyDimension", TMessageId::CheckBodyDimension, "cismin boyutu sınırların dışında!",
                      "the body's dimension is out of bounds!"},
        TDesignedText{"ElementNil", TMessageId::CheckElementNil, "eleman nil!", "element is nil!"},
        TDesignedText{"ElementDimension", TMessageId::CheckElementDimension, "elemanın boyutu sınırların dışında!",
                      "the element's dimension is out of bounds!"},
        TDesignedText{"WrongList", TMessageId::CheckWrongList, "eleman yanlış listede veya boyutu yanlış!",
                      "the element is in the wrong list or its dimension is wrong!"},
        TDesignedText{"VectorNotVertex", TMessageId::CheckVectorNotVertex, "elemanın vektörü var, boyutu 0 değil!",
                      "the element has a vector but its dimension is not 0!"},
        TDesignedText{"VectorCount", TMessageId::CheckVectorCount, "vektörün boyut sayısı yanlış!",
                      "the vector's number of dimensions is wrong!"},
        TDesignedText{"VectorAndList", TMessageId::CheckVectorAndList, "vektör var, liste de var!",
                      "there is a vector and a list as well!"},
        TDesignedText{"VertexWithoutVector", TMessageId::CheckVertexWithoutVector, "eleman 0 boyutlu vektörü yok!",
                      "the element is 0-dimensional but has no vector!"},
        TDesignedText{"NeitherVectorNorList", TMessageId::CheckNeitherVectorNorList, "ne vektör var, ne liste var!",
                      "there is neither a vector nor a list!"},
        TDesignedText{"Line", TMessageId::CheckLine, "çizgi hatası!", "line error!"},
        TDesignedText{"BoundDimension", TMessageId::CheckBoundDimension, "elemanın boyutu yanlış!",
                      "the element's dimension is wrong!"},
        TDesignedText{"UnboundHyperedge", TMessageId::UnboundHyperedge, "Bağsız hiperkenar hatası",
                      "Unbound hyperedge error"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The messages of the frame: section limits, with counts passed as arguments, and the typed-number
// conversion errors.
INSTANTIATE_TEST_SUITE_P(
    Frame, DesignedText,
    ::testing::Values(
        TDesignedText{"SectionSourceClosed", TMessageId::SectionSourceClosed,
                      "Arakesitin alınacağı pencere kapandı.", "The window to take the section of has been closed."},
        TDesignedText{"SectionOfPoint", TMessageId::SectionOfPoint, "0 boyutlu bir cismin arakesiti alınamaz.",
                      "A body of 0 dimensions has no section."},
        TDesignedText{"SectionDimensionRange", Msg::SectionDimensionRange(3),
                      "Arakesitin boyut sayısı 0 ile 3 arasında olmalıdır.",
                      "The section's number of dimensions must be between 0 and 3."},
        TDesignedText{"SectionLimit", Msg::SectionLimit(10), "Bir cismin en çok 10 arakesiti olabilir.",
                      "A body can have at most 10 sections."},
        // The conversion errors of typed text are English in Turkish too (the
        // desktop program's conversions make them: tests/ui/ConvertTest).
        TDesignedText{"NotAnInteger", TMessage(TMessageId::NotAnInteger, {std::string("b")}),
                      "'b' is not a valid integer value", "'b' is not a valid integer value"},
        TDesignedText{"NotAFloat", TMessage(TMessageId::NotAFloat, {std::string("1,5x")}),
                      "'1,5x' is not a valid floating point value", "'1,5x' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The arguments: nested messages in their place, counts grouped as the
// language writes numbers, a "%" inside an argument left alone, the system's
// reason in the language's words, English plurals by the count.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DesignedText,
    ::testing::Values(
        TDesignedText{"FileLineAroundItsReason",
                      Msg::FileLine("a%1.body", 7, Msg::BodyDimensionOutside(12, 10)),
                      "'a%1.body', satır 7: cismin boyutu 12, 0 .. 10 aralığının dışında",
                      "'a%1.body', line 7: the body's dimension 12 is outside 0 .. 10"},
        TDesignedText{"SystemReason", Msg::CannotOpen("x.body", ENOENT),
                      "'x.body' açılamıyor: Böyle bir dosya ya da dizin yok",
                      "cannot open 'x.body': No such file or directory"},
        TDesignedText{"CountsGrouped", Msg::TooManyElements(TMessageId::SubjectPrism, 2'700'000, 1'500'000),
                      "Prizma 2.700.000 elemandan oluşurdu; bu makinenin belleğinin yarısına ancak 1.500.000 eleman "
                      "sığar.",
                      "The prism would have 2,700,000 elements, more than the 1,500,000 that fit in half of this "
                      "machine's memory."},
        TDesignedText{"OneRaiseRefusalForEveryConstruction", Msg::CannotRaiseAboveMaxDim(10),
                      "10 boyutlu bir cisim yükseltilemez: üstünde başka boyut yok.",
                      "A body of 10 dimensions cannot be raised: there is no dimension above it."},
        TDesignedText{"PluralOfOne", Msg::HullTooFewPoints(1, 2, 1),
                      "1 boyutlu bir dışbükey örtü için en az 2 nokta gerekir; 1 nokta var.",
                      "A hull in 1 dimensions needs at least 2 points; there is 1 point."},
        TDesignedText{"PluralOfMany", Msg::HullTooFewPoints(3, 4, 3),
                      "3 boyutlu bir dışbükey örtü için en az 4 nokta gerekir; 3 nokta var.",
                      "A hull in 3 dimensions needs at least 4 points; there are 3 points."}),
    [](const auto& info) { return std::string(info.param.Name); });

// One language case: the user's interface languages in order of preference, and the language that
// must be chosen.
struct TLanguageCase {
  const char* Name;
  QStringList UiLanguages;
  TLanguage Expected;
};

void PrintTo(const TLanguageCase& c, std::ostream* out) { *out << c.Name; }

class LanguageChoice : public ::testing::TestWithParam<TLanguageCase> {};

// Only the first matching preference counts. GermanThenTurkish gives Turkish and
// EnglishBeforeTurkish gives English, while German alone falls back to English.
TEST_P(LanguageChoice, FollowsTheUsersLanguages) {
  EXPECT_EQ(ChooseLanguage(GetParam().UiLanguages), GetParam().Expected);
}

// The C locale and an empty list both give Turkish, unlike a list of only unsupported languages.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageChoice,
    ::testing::Values(TLanguageCase{"CLocale", {QStringLiteral("C")}, TLanguage::Turkish},
                      TLanguageCase{"Nothing", {}, TLanguage::Turkish},
                      TLanguageCase{"Turkish", {QStringLiteral("tr-TR"), QStringLiteral("tr")}, TLanguage::Turkish},
                      TLanguageCase{"English", {QStringLiteral("en-GB"), QStringLiteral("en")}, TLanguage::English},
                      TLanguageCase{"German", {QStringLiteral("de-DE"), QStringLiteral("de")}, TLanguage::English},
                      TLanguageCase{"GermanThenTurkish", {QStringLiteral("de-DE"), QStringLiteral("tr-TR")},
                                    TLanguage::Turkish},
                      TLanguageCase{"EnglishBeforeTurkish", {QStringLiteral("en-US"), QStringLiteral("tr-TR")},
                                    TLanguage::English}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

// The QCoreApplication exists for the whole run, before any test installs a language or loads the
// translation.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Returns nonzero when any test failed.
  return RUN_ALL_TESTS();
}
