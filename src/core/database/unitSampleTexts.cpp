/*
 * Builds the sample contract and sample warranty as single strings. Each one is a fixed list of
 * lines joined with kLineBreak. A line is either a heading, a paragraph, or an empty QString that
 * becomes a blank line, so sections come out separated by "\r\n\r\n". Nothing is filled in: "My
 * Company Name" and the sample titles reach the caller word for word, for the user to replace.
 */
#include "unitSampleTexts.h"

#include <QStringList>

namespace {

// Constant-initialized, so it is safe to use from any static initializer.
constexpr QStringView kLineBreak = u"\r\n";

} // namespace

// Builds the list again on each call and returns a new string, so callers may change the result
// freely.
QString fSampleContractText() {
    const QStringList lines = {
        QStringLiteral("SAMPLE CONTRACT ONLY \u2013 Replace with your CONTRACT!"),
        QString(),
        QStringLiteral("ADDITIONAL WORK OR CHARGES"),
        QStringLiteral(
            "Only the work written on this estimate is included in the price. Any extra work the Customer "
            "asks for, or repairs such as rotten wood or damaged drywall found once work has started, "
            "will be quoted separately and billed in addition to the contract price once the Customer "
            "has approved it."),
        QString(),
        QStringLiteral("CANCELLATION"),
        QStringLiteral(
            "The Customer may cancel this agreement in writing within three business days of signing "
            "without penalty. After that time, any materials already bought or custom tinted and any "
            "labor already performed will be charged to the Customer and may be kept from the deposit."),
        QString(),
        QStringLiteral("TREES AND SHRUBS"),
        QStringLiteral(
            "My Company Name will take reasonable care around plants but is not responsible for damage "
            "to trees, shrubs, flowers or lawns caused by ladders, drop cloths or overspray. The Customer "
            "should trim back any branches touching the house before work begins."),
        QString(),
        QStringLiteral(
            "FOUNDATIONS Exposed foundation areas are not painted unless they are listed on this "
            "estimate. Paint may not bond well to new, damp or salt-stained concrete and block, and no "
            "warranty applies to coatings placed on those surfaces."),
        QString(),
        QStringLiteral("CUSTOMER SUPPLIED MATERIALS"),
        QStringLiteral(
            "When the Customer supplies paint or other materials, My Company Name is not responsible for "
            "their quality, color, coverage or durability, and the warranty does not cover failures "
            "caused by those materials. Extra coats needed because of poor coverage are billed."),
        QString(),
        QStringLiteral("WEATHER"),
        QStringLiteral(
            "Exterior work depends on the weather. Rain, high humidity, wind or low temperatures may "
            "delay the start or completion date. Such delays are not a breach of this agreement, and the "
            "work will resume as soon as conditions allow."),
        QString(),
        QStringLiteral("WARRANTY"),
        QStringLiteral(
            "Work is covered only by the written warranty supplied by My Company Name, for the period "
            "marked on the invoice. No other promise, spoken or written, is made about the work, and the "
            "warranty takes effect only once the invoice has been paid in full."),
        QString(),
        QStringLiteral("ELECTRICAL FIXTURES"),
        QStringLiteral(
            "Switch and outlet cover plates may be removed and put back by our painters. My Company Name "
            "does not remove, disconnect or rewire light fixtures, ceiling fans, outlets or other "
            "electrical equipment; a licensed electrician should be hired for that work."),
        QString(),
        QStringLiteral("MOLD"),
        QStringLiteral(
            "My Company Name does not test for, treat or remove mold or mildew beyond normal surface "
            "washing, and is not liable for mold growth or for any health problems linked to it, "
            "whether the mold was present before or appears after the work."),
        QString(),
        QStringLiteral("GUTTERS AND DOWNSPOUTS"),
        QStringLiteral(
            "Gutters and downspouts are painted only when listed on the estimate. We do not clean, "
            "repair, seal or re-hang them, and we are not responsible for leaks, loose sections or water "
            "damage coming from them."),
        QString(),
        QStringLiteral("FURNISHINGS"),
        QStringLiteral(
            "The Customer will move small items, pictures, breakables and valuables out of the work area "
            "before we arrive. Our crew will move large furniture to the middle of the room where "
            "possible and cover it and the floors with drop cloths."),
        QString(),
        QStringLiteral("UNUSED PAINT"),
        QStringLiteral(
            "Paint left over at the end of the job that was paid for by the Customer will be left on site "
            "for future touch-ups, sealed and labeled with the room or area where it was used. Paint "
            "bought for the job but never opened may be returned for credit where the store allows."),
        QString(),
        QStringLiteral("TRASH"),
        QStringLiteral(
            "My Company Name will clean up and haul away debris created by our work. Old paint cans, "
            "building waste or other trash belonging to the Customer are not removed unless agreed in "
            "writing."),
        QString(),
        QStringLiteral("COMPANY PAYMENT ARRANGEMENTS"),
        QStringLiteral(
            "A deposit may be asked for before work starts, with the balance due on the day the work is "
            "completed. Late balances may be charged interest at the highest rate allowed by law, plus "
            "any reasonable cost of collection, including attorney fees."),
        QString(),
        QStringLiteral("WALLPAPER REMOVAL"),
        QStringLiteral(
            "Wallpaper removal is billed by the hour unless a fixed price is shown. The wall beneath may "
            "be damaged when paper comes off, and skim coating, patching or sealing that surface is "
            "treated as additional work."),
        QString(),
        QStringLiteral("CONTRACT AGREEMENT"),
        QStringLiteral(
            "By signing, the Customer accepts the prices, terms and conditions above and authorizes My "
            "Company Name to do the work as described. This document is the entire agreement between "
            "both parties and may be changed only in writing signed by both."),
    };
    // join puts one separator between neighbouring elements and none after the last. For example,
    // the first three elements, title, empty and "ADDITIONAL WORK OR CHARGES", become title +
    // "\r\n\r\n" + heading. The text ends with the last paragraph's final full stop, with no
    // trailing line break.
    return lines.join(kLineBreak);
}

// Built the same way as the contract, on each call, from literals alone.
QString fSampleWarrantyText() {
    // After the title and a blank line, each section is one paragraph that opens with its own
    // upper-case lead-in such as "LIMITED WARRANTY.", not with a separate heading line as in the
    // contract. The sections are separated by empty elements.
    const QStringList lines = {
        QStringLiteral("SAMPLE WARRANTY ONLY \u2013 Replace with your WARRANTY!"),
        QString(),
        QStringLiteral(
            "LIMITED WARRANTY. My Company Name warrants the painting work it performs for the period "
            "checked on the invoice, either 90 days or 1 year, starting on the date the work is "
            "completed. If no period is checked, the 90 day period applies. This warranty is given "
            "only to the Customer named on the invoice."),
        QString(),
        QStringLiteral(
            "WHAT IS COVERED. During the warranty period My Company Name will repair, at no charge for "
            "labor or materials, any peeling, blistering or flaking of paint that was applied by My "
            "Company Name and that results from faulty workmanship, such as poor surface preparation "
            "or improper application of the coating."),
        QString(),
        QStringLiteral(
            "WHAT IS NOT COVERED. This warranty does not cover fading, chalking or color change; "
            "mildew or mold; rust or bleeding through from nails, knots or stains; cracks in wood, "
            "drywall, plaster or masonry; failure of caulking; damage from moisture entering through "
            "roofs, gutters, windows or poor drainage; normal wear and tear; or damage caused by "
            "accidents, abuse, pets, storms, fire, flooding or other acts of nature."),
        QString(),
        QStringLiteral(
            "Surfaces that were not prepared or painted by My Company Name, surfaces the Customer "
            "chose not to have prepared as recommended, and any paint or materials supplied by the "
            "Customer are also excluded. Horizontal surfaces such as decks, porch floors, steps and "
            "railings wear faster and are not covered."),
        QString(),
        QStringLiteral(
            "CUSTOMER RESPONSIBILITIES. The Customer agrees to keep painted surfaces reasonably clean, "
            "to keep gutters clear, to keep sprinklers from spraying the walls and to correct any "
            "leaks or moisture problems promptly. Failure to maintain the property in this way may "
            "limit or cancel coverage under this warranty."),
        QString(),
        QStringLiteral("HOW TO MAKE A CLAIM. The Customer must notify My Company Name in writing within the "
                       "warranty period, describing the problem and including a copy of the paid invoice. "
                       "We will examine the work within a reasonable time and, if the problem is covered, "
                       "schedule the repair at a time agreed with the Customer."),
        QString(),
        QStringLiteral(
            "REPAIRS. Warranty work is limited to the affected area only. Touch-up paint may not match "
            "perfectly because of weathering and aging of the original finish. Repairs done under this "
            "warranty do not extend or renew the original warranty period."),
        QString(),
        QStringLiteral(
            "LIMITS OF LIABILITY. The obligation of My Company Name under this warranty is limited to "
            "repairing the covered defect. My Company Name is not liable for any indirect, incidental "
            "or consequential damages. This warranty gives the Customer "
            "certain legal rights, and other rights may apply that vary from state to state."),
        QString(),
        QStringLiteral(
            "COLOR AND SHEEN. Slight differences in color or sheen between areas painted at different "
            "times, or caused by lighting, surface texture or the age of the substrate, are normal and "
            "are not defects. Color selections approved by the Customer are not covered once applied."),
        QString(),
        QStringLiteral(
            "ACCESS. The Customer will give our crew reasonable access to the property, including water "
            "and electricity, in order to carry out warranty repairs. Furniture, plants and personal "
            "items near the repair area should be moved before the scheduled visit."),
        QString(),
        QStringLiteral(
            "ENTIRE WARRANTY. This written warranty replaces all other warranties, express or implied, "
            "including any implied warranty of merchantability or fitness for a particular purpose, to "
            "the extent allowed by law."),
        QString(),
        QStringLiteral(
            "TRANSFER. This warranty applies only to the property where the work was done. It cannot "
            "be transferred to a later owner or tenant of that property."),
        QString(),
        QStringLiteral(
            "THIS WARRANTY IS VOID if the invoice is not paid in full, if the painted surfaces are "
            "altered, repaired or repainted by anyone other than My Company Name, or if the Customer "
            "fails to give My Company Name a fair chance to examine and correct the problem."),
    };
    // Same separator as the contract, so both texts split back into the same lines on "\r\n", with
    // empty strings where the blank lines are.
    return lines.join(kLineBreak);
}
