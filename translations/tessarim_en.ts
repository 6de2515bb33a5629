<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr_TR">
<context>
    <name>Cli</name>
    <message>
        <source>standart girdi</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>bellek yetersiz</source>
        <translation>out of memory</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Bellek yetersiz.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>Beklenmeyen hata: %1</source>
        <translation>Unexpected error: %1</translation>
    </message>
    <message>
        <source>Beklenmeyen hata.</source>
        <translation>Unexpected error.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>cismin boyutu sınırların dışında!</source>
        <comment>CheckBodyDimension</comment>
        <translation>the body&apos;s dimension is out of bounds!</translation>
    </message>
    <message>
        <source>eleman nil!</source>
        <comment>CheckElementNil</comment>
        <translation>element is nil!</translation>
    </message>
    <message>
        <source>elemanın boyutu sınırların dışında!</source>
        <comment>CheckElementDimension</comment>
        <translation>the element&apos;s dimension is out of bounds!</translation>
    </message>
    <message>
        <source>eleman yanlış listede veya boyutu yanlış!</source>
        <comment>CheckWrongList</comment>
        <translation>the element is in the wrong list or its dimension is wrong!</translation>
    </message>
    <message>
        <source>elemanın vektörü var, boyutu 0 değil!</source>
        <comment>CheckVectorNotVertex</comment>
        <translation>the element has a vector but its dimension is not 0!</translation>
    </message>
    <message>
        <source>vektörün boyut sayısı yanlış!</source>
        <comment>CheckVectorCount</comment>
        <translation>the vector&apos;s number of dimensions is wrong!</translation>
    </message>
    <message>
        <source>vektör var, liste de var!</source>
        <comment>CheckVectorAndList</comment>
        <translation>there is a vector and a list as well!</translation>
    </message>
    <message>
        <source>eleman 0 boyutlu vektörü yok!</source>
        <comment>CheckVertexWithoutVector</comment>
        <translation>the element is 0-dimensional but has no vector!</translation>
    </message>
    <message>
        <source>ne vektör var, ne liste var!</source>
        <comment>CheckNeitherVectorNorList</comment>
        <translation>there is neither a vector nor a list!</translation>
    </message>
    <message>
        <source>çizgi hatası!</source>
        <comment>CheckLine</comment>
        <translation>line error!</translation>
    </message>
    <message>
        <source>elemanın boyutu yanlış!</source>
        <comment>CheckBoundDimension</comment>
        <translation>the element&apos;s dimension is wrong!</translation>
    </message>
    <message>
        <source>Bağsız hiperkenar hatası</source>
        <comment>UnboundHyperedge</comment>
        <translation>Unbound hyperedge error</translation>
    </message>
    <message>
        <source>%1 boyutlu bir cisim yükseltilemez: üstünde başka boyut yok.</source>
        <comment>CannotRaiseAboveMaxDim</comment>
        <translation>A body of %1 dimensions cannot be raised: there is no dimension above it.</translation>
    </message>
    <message>
        <source>Cismin köşesi yok, bu yüzden ağırlık merkezi de yok.</source>
        <comment>NoCentroid</comment>
        <translation>The body has no vertices, so it has no centroid.</translation>
    </message>
    <message>
        <source>Köşesi olmayan bir cismin, üzerine piramit kurulacak ağırlık merkezi yoktur.</source>
        <comment>PyramidWithoutVertices</comment>
        <translation>A body without vertices has no centroid to raise a pyramid over.</translation>
    </message>
    <message>
        <source>Dönderleştirme ekseni cismin içinde olmalıdır: b%1, b0 ile b%2 arasında değil.</source>
        <comment>RevolveAxisOutside</comment>
        <translation>The axis of a revolution must lie in the body: b%1 is not one of b0 to b%2.</translation>
    </message>
    <message>
        <source>Dönderleştirmenin ayrıntısı ve oranı sonlu sayılar olmalıdır.</source>
        <comment>RevolveNotFinite</comment>
        <translation>The detail and the ratio of a revolution must be finite numbers.</translation>
    </message>
    <message>
        <source>%1 adımdan uzun bir dönderleştirme yapılamaz.</source>
        <comment>RevolveTooManySteps</comment>
        <translation>A revolution of more than %1 steps cannot be built.</translation>
    </message>
    <message>
        <source>%1 boyutlu bir cisim kesilemez: yalnızca 1 ile %2 arası boyutlu cisimlerin arakesiti vardır.</source>
        <comment>SectionOfBodyDimension</comment>
        <translation>A body of dimension %1 cannot be cut: only bodies of dimension 1 to %2 have a section.</translation>
    </message>
    <message>
        <source>Kesilecek cisim yok.</source>
        <comment>NoBodyToCut</comment>
        <translation>There is no body to cut.</translation>
    </message>
    <message>
        <source>Bir arakesitin boyutu %1 olamaz: en küçüğü 0&apos;dır.</source>
        <comment>SectionDimensionNegative</comment>
        <translation>A section cannot have dimension %1: the lowest is 0.</translation>
    </message>
    <message>
        <source>%2 boyutlu %1 olamaz; cisimler 0 ile %3 arası boyutludur.</source>
        <comment>GeneratedDimensionOutside</comment>
        <translation>The %1 cannot have %2 dimensions; bodies have 0 to %3.</translation>
    </message>
    <message>
        <source>%2 boyutlu %1 olamaz; 0 ile %3 arası boyutlu olur.</source>
        <comment>PolytopeDimensionOutside</comment>
        <translation>The %1 cannot have %2 dimensions; it has 0 to %3.</translation>
    </message>
    <message>
        <source>Bir %1 için büyüklük pozitif bir sayı olmalıdır.</source>
        <comment>PolytopeSizeNotPositive</comment>
        <translation>The %1 needs a positive size.</translation>
    </message>
    <message>
        <source>%1 %2 elemandan oluşurdu; bu makinenin belleğinin yarısına ancak %3 eleman sığar.</source>
        <comment>TooManyElements</comment>
        <translation>%1 would have %2 elements, more than the %3 that fit in half of this machine&apos;s memory.</translation>
    </message>
    <message>
        <source>Prizma</source>
        <comment>SubjectPrism</comment>
        <translation>The prism</translation>
    </message>
    <message>
        <source>Piramit</source>
        <comment>SubjectPyramid</comment>
        <translation>The pyramid</translation>
    </message>
    <message>
        <source>Dönel cisim</source>
        <comment>SubjectRevolution</comment>
        <translation>The revolution</translation>
    </message>
    <message>
        <source>%2 boyutlu %1</source>
        <comment>SubjectGenerated</comment>
        <translation>The %1 of %2 dimensions</translation>
    </message>
    <message>
        <source>%2 boyutlu, %3 ayrıntılı %1</source>
        <comment>SubjectGeneratedWithDetail</comment>
        <translation>The %1 of %2 dimensions and detail %3</translation>
    </message>
    <message>
        <source>küp</source>
        <comment>NounCube</comment>
        <translation>cube</translation>
    </message>
    <message>
        <source>küre</source>
        <comment>NounSphere</comment>
        <translation>sphere</translation>
    </message>
    <message>
        <source>silindir</source>
        <comment>NounCylinder</comment>
        <translation>cylinder</translation>
    </message>
    <message>
        <source>koni</source>
        <comment>NounCone</comment>
        <translation>cone</translation>
    </message>
    <message>
        <source>simpleks</source>
        <comment>NounSimplex</comment>
        <translation>simplex</translation>
    </message>
    <message>
        <source>nokta</source>
        <comment>NounPoint</comment>
        <translation>point</translation>
    </message>
    <message>
        <source>toroid</source>
        <comment>NounToroid</comment>
        <translation>toroid</translation>
    </message>
    <message>
        <source>çapraz politop</source>
        <comment>NounCrossPolytope</comment>
        <translation>cross-polytope</translation>
    </message>
    <message>
        <source>24-hücre</source>
        <comment>Noun24Cell</comment>
        <translation>24-cell</translation>
    </message>
    <message>
        <source>120-hücre</source>
        <comment>Noun120Cell</comment>
        <translation>120-cell</translation>
    </message>
    <message>
        <source>600-hücre</source>
        <comment>Noun600Cell</comment>
        <translation>600-cell</translation>
    </message>
    <message>
        <source>Küp</source>
        <comment>CaptionCube</comment>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Küre</source>
        <comment>CaptionSphere</comment>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Silindir</source>
        <comment>CaptionCylinder</comment>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Koni</source>
        <comment>CaptionCone</comment>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Simplex</source>
        <comment>CaptionSimplex</comment>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>Nokta</source>
        <comment>CaptionPoint</comment>
        <translation>Point</translation>
    </message>
    <message>
        <source>Toroid</source>
        <comment>CaptionToroid</comment>
        <translation>Toroid</translation>
    </message>
    <message>
        <source>Dışbükey örtüsü oluşturulacak nokta yok.</source>
        <comment>HullNoPoints</comment>
        <translation>There are no points to build a hull of.</translation>
    </message>
    <message>
        <source>Dışbükey örtü 1 ile %1 arası koordinatlı noktalardan oluşturulur; bu noktaların %2 koordinatı var.</source>
        <comment>HullCoordinateCount</comment>
        <translation>A hull is built of points of 1 to %1 coordinates; these have %2.</translation>
    </message>
    <message>
        <source>Dışbükey örtü en çok %1 noktadan oluşturulabilir.</source>
        <comment>HullTooManyPoints</comment>
        <translation>A hull can be built of at most %1 points.</translation>
    </message>
    <message>
        <source>%1. noktanın %2 koordinatı var, 1. noktanın ise %3: bir örtünün bütün noktalarının koordinat sayısı aynı olmalıdır.</source>
        <comment>HullMixedCoordinates</comment>
        <translation>Point %1 has %2 coordinates, but point 1 has %3: all points of a hull need the same number.</translation>
    </message>
    <message>
        <source>%2. noktanın %1. koordinatı sonlu bir sayı değil.</source>
        <comment>HullNotFinite</comment>
        <translation>Coordinate %1 of point %2 is not a finite number.</translation>
    </message>
    <message numerus="yes">
        <source>%1 boyutlu bir dışbükey örtü için en az %2 nokta gerekir; %3 nokta var.</source>
        <comment>HullTooFewPoints</comment>
        <translation>
            <numerusform>A hull in %1 dimensions needs at least %2 points; there is %3 point.</numerusform>
            <numerusform>A hull in %1 dimensions needs at least %2 points; there are %3 points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu noktaların dışbükey örtüsü için yeterli bellek yok%1.</source>
        <comment>HullNoMemory</comment>
        <translation>There is not enough memory for the hull of these points%1.</translation>
    </message>
    <message>
        <source>Bu noktaların dışbükey örtüsü çift duyarlıkla güvenilir biçimde oluşturulamıyor: noktalar dejenere bir konuma çok yakın%1.</source>
        <comment>HullImprecise</comment>
        <translation>The hull of these points cannot be built reliably at double precision: they lie too close to a degenerate position%1.</translation>
    </message>
    <message>
        <source>Qhull bu noktalarda başarısız oldu%1.</source>
        <comment>HullQhullFailed</comment>
        <translation>Qhull failed on these points%1.</translation>
    </message>
    <message>
        <source> (Qhull %1)</source>
        <comment>QhullCode</comment>
        <translation> (Qhull %1)</translation>
    </message>
    <message numerus="yes">
        <source>Noktalar %2 boyutun yalnızca %1 tanesini kapsıyor: dışbükey örtü için noktaların, koordinatlarının her boyutunu kapsaması gerekir.</source>
        <comment>HullFlat</comment>
        <translation>
            <numerusform>The points span only %1 dimension of their %2: a hull needs points that span every dimension of their coordinates.</numerusform>
            <numerusform>The points span only %1 dimensions of their %2: a hull needs points that span every dimension of their coordinates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bu %1 noktanın dışbükey örtüsü en az %2 elemandan oluşurdu; bu makinenin belleğinin yarısına ancak %3 eleman sığar.</source>
        <comment>HullTooManyElements</comment>
        <translation>
            <numerusform>The hull of these %1 point would have at least %2 elements, more than the %3 that fit in half of this machine&apos;s memory.</numerusform>
            <numerusform>The hull of these %1 points would have at least %2 elements, more than the %3 that fit in half of this machine&apos;s memory.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bu noktalar için bulunan fasetler bir dışbükey politop oluşturmuyor (%1): noktalar, çift duyarlık için dejenere bir konuma çok yakın.</source>
        <comment>HullFacetsInconsistent</comment>
        <translation>The facets found for these points do not fit together into a convex polytope (%1): the points are too close to a degenerate position for double precision.</translation>
    </message>
    <message>
        <source>%2 noktalı, %1 boyutlu bir yüz</source>
        <comment>LatticeFaceWithPoints</comment>
        <translation>a face of dimension %1 with %2 points</translation>
    </message>
    <message>
        <source>birden çok noktadan oluşan bir köşe</source>
        <comment>LatticeVertexOfSeveralPoints</comment>
        <translation>a vertex made of several points</translation>
    </message>
    <message>
        <source>%2 yanlı, %1 boyutlu bir yüz</source>
        <comment>LatticeFaceWithSides</comment>
        <translation>a face of dimension %1 with %2 sides</translation>
    </message>
    <message>
        <source>çok az faset</source>
        <comment>LatticeTooFewFacets</comment>
        <translation>too few facets</translation>
    </message>
    <message>
        <source>%3 boyutlu bir yüzün %2 fasetinde bulunan %1 boyutlu bir yüz</source>
        <comment>LatticeRidgeInFacets</comment>
        <translation>a face of dimension %1 in %2 facets of a face of dimension %3</translation>
    </message>
    <message>
        <source>Euler bağıntısı sağlanmıyor</source>
        <comment>LatticeEuler</comment>
        <translation>Euler&apos;s relation fails</translation>
    </message>
    <message>
        <source>Çarpım</source>
        <comment>SubjectProduct</comment>
        <translation>The product</translation>
    </message>
    <message>
        <source>Birleşim</source>
        <comment>SubjectJoin</comment>
        <translation>The join</translation>
    </message>
    <message>
        <source>Toplam</source>
        <comment>SubjectFreeSum</comment>
        <translation>The free sum</translation>
    </message>
    <message>
        <source>İkiz</source>
        <comment>SubjectDual</comment>
        <translation>The dual</translation>
    </message>
    <message>
        <source>%1 %4 boyutlu olurdu (%2 ve %3 boyutlu cisimlerden); cisimler en çok %5 boyutludur.</source>
        <comment>CombinedDimensionAbove</comment>
        <translation>%1 would have %4 dimensions (of bodies of %2 and %3); bodies have at most %5.</translation>
    </message>
    <message>
        <source>Birleşimin yüksekliği sonlu bir sayı olmalıdır.</source>
        <comment>JoinHeightNotFinite</comment>
        <translation>The height of a join must be a finite number.</translation>
    </message>
    <message>
        <source>%2 boyutlu %1. eleman, cismin bir alt boyuttaki listesinde olmayan bir elemanla sınırlanmış.</source>
        <comment>OperandBoundOutside</comment>
        <translation>Element %1 of dimension %2 is bounded by an element that is not in the body&apos;s list one dimension lower.</translation>
    </message>
    <message>
        <source>Toplamın birinci cismi: %1</source>
        <comment>FreeSumFirstBody</comment>
        <translation>The first body of the free sum: %1</translation>
    </message>
    <message>
        <source>Toplamın ikinci cismi: %1</source>
        <comment>FreeSumSecondBody</comment>
        <translation>The second body of the free sum: %1</translation>
    </message>
    <message numerus="yes">
        <source>Cismin %1 boyutlu tek bir elemanı olmalı, %2 tane var: dışbükey bir cisim değil.</source>
        <comment>ConvexTopCount</comment>
        <translation>
            <numerusform>The body should have one element of %1 dimension, and it has %2: it is not a convex body.</numerusform>
            <numerusform>The body should have one element of %1 dimensions, and it has %2: it is not a convex body.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cismin %1 boyutlu elemanı, %2 boyutlu elemanlarının her biriyle tam bir kez sınırlanmıyor: dışbükey bir cisim değil.</source>
        <comment>ConvexTopBounds</comment>
        <translation>The body&apos;s element of dimension %1 is not bounded by each of its elements of dimension %2 exactly once: it is not a convex body.</translation>
    </message>
    <message>
        <source>%2 boyutlu %1. eleman aynı sınır elemanını iki kez sayıyor: bu bir politopun yüz örgüsü değil.</source>
        <comment>ConvexRepeatedBound</comment>
        <translation>Element %1 of dimension %2 lists the same boundary element twice: this is not the face lattice of a polytope.</translation>
    </message>
    <message numerus="yes">
        <source>%2 boyutlu %1. eleman %3 fasetin sınırında; dışbükey bir cisimde her sırt tam iki fasetin sınırındadır.</source>
        <comment>ConvexRidgeFacets</comment>
        <translation>
            <numerusform>Element %1 of dimension %2 bounds %3 facet; in a convex body every ridge bounds exactly two.</numerusform>
            <numerusform>Element %1 of dimension %2 bounds %3 facets; in a convex body every ridge bounds exactly two.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2 boyutlu %1. eleman yalnızca %3 tane %5 boyutlu elemanın sınırında; dışbükey bir cismin böyle bir yüzü en az %4 tanesinin sınırındadır: bu bir politopun yüz örgüsü değil.</source>
        <comment>ConvexTooFewCofaces</comment>
        <translation>
            <numerusform>Element %1 of dimension %2 bounds only %3 element of dimension %5; such a face of a convex body bounds at least %4: this is not the face lattice of a polytope.</numerusform>
            <numerusform>Element %1 of dimension %2 bounds only %3 elements of dimension %5; such a face of a convex body bounds at least %4: this is not the face lattice of a polytope.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. faset %2 boyutu kapsamıyor: köşeleri daha alçak bir boyutta kalıyor.</source>
        <comment>ConvexFacetDegenerate</comment>
        <translation>
            <numerusform>Facet %1 does not span %2 dimension: its vertices lie in a lower dimension.</numerusform>
            <numerusform>Facet %1 does not span %2 dimensions: its vertices lie in a lower dimension.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. faset düz değil: köşeleri tek bir hiperdüzlemde değil.</source>
        <comment>ConvexFacetNotFlat</comment>
        <translation>Facet %1 is not flat: its vertices do not lie in one hyperplane.</translation>
    </message>
    <message>
        <source>Cisim dışbükey değil ya da yassı: köşelerinin ağırlık merkezi %1. fasetin hiperdüzleminde.</source>
        <comment>ConvexCentroidOnFacet</comment>
        <translation>The body is not convex or is flat: the centroid of its vertices lies in the hyperplane of facet %1.</translation>
    </message>
    <message>
        <source>Cisim dışbükey değil: %2 boyutlu %1. elemanda buluşan iki faset dışa doğru kırılmıyor.</source>
        <comment>ConvexRidgeReflex</comment>
        <translation>The body is not convex: the two facets that meet at element %1 of dimension %2 do not bend outwards.</translation>
    </message>
    <message>
        <source>Başlangıç noktası cismin tam içinde değil: %1. fasetin hiperdüzleminin üstünde ya da ötesinde. Önce cismi ortalayın.</source>
        <comment>ConvexOriginOutside</comment>
        <translation>The origin does not lie strictly inside the body: it lies on or beyond the hyperplane of facet %1. Centre the body first.</translation>
    </message>
    <message numerus="yes">
        <source>Cisim dışbükey değil: fasetleri başlangıç noktasının çevresini bir kez değil, %1 kez sarıyor.</source>
        <comment>ConvexWinding</comment>
        <translation>
            <numerusform>The body is not convex: its facets wrap around the origin %1 time, not once.</numerusform>
            <numerusform>The body is not convex: its facets wrap around the origin %1 times, not once.</numerusform>
        </translation>
    </message>
    <message>
        <source>%2 boyutlu %1. elemanın çevresindeki sırtlar tek bir halka oluşturmuyor: bu bir politopun yüz örgüsü değil.</source>
        <comment>DualLinkNotCycle</comment>
        <translation>The ridges around element %1 of dimension %2 do not form one ring: this is not the face lattice of a polytope.</translation>
    </message>
    <message>
        <source>İki cisimden yalnızca biri standart girdiden (-) okunabilir.</source>
        <comment>CliBothStandardInput</comment>
        <translation>Only one of the two bodies can be read from standard input (-).</translation>
    </message>
    <message>
        <source>&apos;%1&apos;, satır %2: %3</source>
        <comment>FileLine</comment>
        <translation>&apos;%1&apos;, line %2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; açılamıyor: %2</source>
        <comment>CannotOpen</comment>
        <translation>cannot open &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; okunamıyor: %2</source>
        <comment>CannotRead</comment>
        <translation>cannot read &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 kaydedilemiyor: %2</source>
        <comment>CannotSave</comment>
        <translation>cannot save %1: %2</translation>
    </message>
    <message>
        <source>%1 OFF olarak kaydedilemiyor: %2</source>
        <comment>CannotSaveAsOff</comment>
        <translation>cannot save %1 as OFF: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <comment>TargetFile</comment>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>cisim</source>
        <comment>TargetBody</comment>
        <translation>the body</translation>
    </message>
    <message>
        <source>%1 %2 olarak kaydedilemiyor: %3</source>
        <comment>CannotSaveAsModel</comment>
        <translation>cannot save %1 as %2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: STL ve OBJ dosyalarına yalnızca yazılır, okunamazlar</source>
        <comment>ModelWriteOnly</comment>
        <translation>&apos;%1&apos;: STL and OBJ files are only written, they cannot be read</translation>
    </message>
    <message>
        <source>bir STL dosyası yalnızca yüzleri olan 3 boyutlu bir cismin yüzeyini tutar; bu cismin tel kafesi OBJ olarak kaydedilebilir</source>
        <comment>ModelNoSurface</comment>
        <translation>an STL file holds only the surface of a 3-dimensional body with faces; this body&apos;s wireframe can be saved as OBJ</translation>
    </message>
    <message>
        <source>geçersiz sayı &apos;%1&apos; (%2 bekleniyordu)</source>
        <comment>InvalidNumber</comment>
        <translation>invalid numeric input &apos;%1&apos; (%2 was expected)</translation>
    </message>
    <message>
        <source>bir tamsayı</source>
        <comment>ExpectedInteger</comment>
        <translation>an integer</translation>
    </message>
    <message>
        <source>bir gerçel sayı</source>
        <comment>ExpectedReal</comment>
        <translation>a real</translation>
    </message>
    <message>
        <source>bir koordinat</source>
        <comment>ExpectedCoordinate</comment>
        <translation>a coordinate</translation>
    </message>
    <message>
        <source>bir eleman sayısı</source>
        <comment>ExpectedCount</comment>
        <translation>a count</translation>
    </message>
    <message>
        <source>uzay boyutu</source>
        <comment>ExpectedSpaceDimension</comment>
        <translation>the space dimension</translation>
    </message>
    <message>
        <source>bir %2 için %1 sayısı</source>
        <comment>ExpectedItemSize</comment>
        <translation>the number of %1 of a %2</translation>
    </message>
    <message>
        <source>bir %1 indisi</source>
        <comment>ExpectedIndex</comment>
        <translation>the index of a %1</translation>
    </message>
    <message>
        <source>satır CR LF ile bitmiyor (cisim dosyasında yalnız LF satır bitirmez)</source>
        <comment>BodyLineEnd</comment>
        <translation>the line does not end in CR LF (a line end of LF alone ends no line of a body file)</translation>
    </message>
    <message>
        <source>%2 boyutlu eleman sayısı %1, dosyanın geri kalanının tutabileceğinden fazla</source>
        <comment>BodyCountTooLarge</comment>
        <translation>the count %1 of dimension %2 is larger than the rest of the file can hold</translation>
    </message>
    <message>
        <source>boyut %1, %2 .. %3 aralığının dışında</source>
        <comment>DimensionOutside</comment>
        <translation>the dimension %1 is outside %2 .. %3</translation>
    </message>
    <message>
        <source>%2 boyutlu %1. elemanda beklenmeyen dosya sonu</source>
        <comment>BodyEndInElement</comment>
        <translation>unexpected end of file in element %1 of dimension %2</translation>
    </message>
    <message>
        <source>cismin boyutu %1, 0 .. %2 aralığının dışında</source>
        <comment>BodyDimensionOutside</comment>
        <translation>the body&apos;s dimension %1 is outside 0 .. %2</translation>
    </message>
    <message>
        <source>%2 boyutlu %1. eleman eksik</source>
        <comment>ElementMissing</comment>
        <translation>element %1 of dimension %2 is missing</translation>
    </message>
    <message>
        <source>%2 boyutlu %1. eleman, cisimde olmayan bir elemana başvuruyor</source>
        <comment>ElementRefersOutside</comment>
        <translation>element %1 of dimension %2 refers to an element that is not in the body</translation>
    </message>
    <message>
        <source>%2 boyutlu %1. elemanın bir sınır girdisi eksik</source>
        <comment>ElementMissingBound</comment>
        <translation>element %1 of dimension %2 has a missing boundary entry</translation>
    </message>
    <message>
        <source>%1. köşenin koordinatları yok</source>
        <comment>VertexWithoutCoordinates</comment>
        <translation>vertex %1 has no coordinates</translation>
    </message>
    <message>
        <source>%1. köşenin sonlu olmayan bir koordinatı var</source>
        <comment>VertexNotFinite</comment>
        <translation>vertex %1 has a coordinate that is not a finite number</translation>
    </message>
    <message>
        <source>dosyanın başlığı yok (bir OFF dosyası OFF, 4OFF ya da benzeri bir başlıkla başlar)</source>
        <comment>OffNoHeader</comment>
        <translation>the file has no header (an OFF file starts with OFF, 4OFF or another such header)</translation>
    </message>
    <message>
        <source>beklenmeyen dosya sonu: nOFF başlığının ardından uzay boyutu gelir</source>
        <comment>OffSkeletonWithoutDimension</comment>
        <translation>unexpected end of file: nOFF is followed by the space dimension</translation>
    </message>
    <message>
        <source>uzay boyutu %1, 2 .. %2 aralığının dışında</source>
        <comment>SpaceDimensionOutside</comment>
        <translation>the space dimension %1 is outside 2 .. %2</translation>
    </message>
    <message>
        <source>bilinmeyen başlık &apos;%1&apos; (bir OFF dosyası OFF, 1OFF ile %2OFF arası ya da nOFF ile başlar)</source>
        <comment>OffUnknownHeader</comment>
        <translation>unknown header &apos;%1&apos; (an OFF file starts with OFF, 1OFF to %2OFF, or nOFF)</translation>
    </message>
    <message>
        <source>beklenmeyen dosya sonu: %1 boyutlu bir OFF dosyasında %2 eleman sayısı bulunur</source>
        <comment>OffCountsCutShort</comment>
        <translation>unexpected end of file: the counts of a %1-dimensional OFF file are %2 numbers</translation>
    </message>
    <message>
        <source>%1 sayısı negatif: %2</source>
        <comment>OffCountNegative</comment>
        <translation>the %1 count %2 is negative</translation>
    </message>
    <message>
        <source>%1 sayısı %2, dosyanın geri kalanının tutabileceğinden fazla</source>
        <comment>OffCountTooLarge</comment>
        <translation>the %1 count %2 is larger than the rest of the file can hold</translation>
    </message>
    <message>
        <source>1 boyutlu bir cisim 2 köşeli bir doğru parçasıdır, %1 köşeli değil</source>
        <comment>OffSegmentVertices</comment>
        <translation>a body of 1 dimension is a segment of 2 vertices, not %1</translation>
    </message>
    <message>
        <source>beklenmeyen dosya sonu: %2 %3 bekleniyordu, %1 tane okundu</source>
        <comment>OffItemsCutShort</comment>
        <translation>unexpected end of file after %1 of the %2 %3</translation>
    </message>
    <message>
        <source>bir köşenin satırı, %2 koordinat beklenirken %1 koordinattan sonra bitiyor</source>
        <comment>OffVertexLineShort</comment>
        <translation>the line of a vertex ends after %1 of its %2 coordinates</translation>
    </message>
    <message>
        <source>%2 %3 içeren bir %1</source>
        <comment>OffItemSize</comment>
        <translation>a %1 of %2 %3</translation>
    </message>
    <message>
        <source>%2 %3 içeren bir %1 (bir %1 en az %4 tane içermelidir)</source>
        <comment>OffItemTooSmall</comment>
        <translation>a %1 of %2 %3 (a %1 needs at least %4)</translation>
    </message>
    <message>
        <source>%1, %2 %3 listeliyor ama satırı %4 tanesinden sonra bitiyor</source>
        <comment>OffItemLineShort</comment>
        <translation>the %1 lists %2 %3 but its line ends after %4</translation>
    </message>
    <message>
        <source>%1 indisi %2 aralığın dışında (%1 numaraları 0 .. %4)</source>
        <comment>OffIndexOutOfRange</comment>
        <translation>the %1 index %2 is out of range (the %3 are numbered 0 .. %4)</translation>
    </message>
    <message>
        <source>%1 indisi %2 aralığın dışında (hiç %1 yok)</source>
        <comment>OffIndexWithoutElements</comment>
        <translation>the %1 index %2 is out of range (there are no %3)</translation>
    </message>
    <message>
        <source>yüz %1 numaralı köşeden iki kez geçiyor</source>
        <comment>OffFacePassesTwice</comment>
        <translation>the face passes vertex %1 twice</translation>
    </message>
    <message>
        <source>sayıların bildirdiğinden fazla veri var (&apos;%1&apos;)</source>
        <comment>OffMoreData</comment>
        <translation>more data than the counts announce (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>bir OFF dosyası 2 ile %1 arası boyutlu cisimleri tutar, bu cisim %2 boyutlu</source>
        <comment>OffBodyDimension</comment>
        <translation>an OFF file holds bodies of 2 to %1 dimensions, and this one has %2</translation>
    </message>
    <message>
        <source>1 boyutlu %1. eleman iki ayrı köşeyi birleştirmiyor</source>
        <comment>OffEdgeNotTwoVertices</comment>
        <translation>element %1 of dimension 1 does not join two distinct vertices</translation>
    </message>
    <message>
        <source>1 boyutlu %1. eleman, %2. elemanla aynı iki köşeyi birleştiriyor (bir OFF dosyası kenarları yalnızca köşeleriyle ayırt eder)</source>
        <comment>OffEdgeRepeated</comment>
        <translation>element %1 of dimension 1 joins the same two vertices as element %2 (an OFF file tells edges only by their vertices)</translation>
    </message>
    <message>
        <source>2 boyutlu %1. elemanın kenarları tek bir basit döngü oluşturmuyor</source>
        <comment>OffFaceNotCycle</comment>
        <translation>the edges of element %1 of dimension 2 do not form one simple cycle</translation>
    </message>
    <message>
        <source>1 boyutlu %1. eleman hiçbir yüzü sınırlamıyor (bir OFF dosyası kenarları yalnızca yüzlerin kenarları olarak listeler)</source>
        <comment>OffEdgeBoundsNoFace</comment>
        <translation>element %1 of dimension 1 bounds no face (an OFF file lists edges only as sides of faces)</translation>
    </message>
    <message>
        <source>%1 boyutlu 2. eleman: bir OFF dosyası cismin boyutunda tek bir eleman tutar, bu cisimde %2 tane var</source>
        <comment>OffSeveralTops</comment>
        <translation>element 2 of dimension %1: an OFF file holds one element of the body&apos;s dimension, and this body has %2</translation>
    </message>
    <message>
        <source>cismin %1 boyutlu elemanı yok (bir OFF dosyası, %2 boyutlu elemanların hepsiyle sınırlanan böyle bir eleman varsayar)</source>
        <comment>OffNoTop</comment>
        <translation>the body has no element of dimension %1 (an OFF file implies one, bounded by every element of dimension %2)</translation>
    </message>
    <message>
        <source>%1 boyutlu 1. eleman, %2 boyutlu elemanların her biriyle birer kez sınırlanmıyor (bir OFF dosyası böyle bir eleman varsayar)</source>
        <comment>OffTopNotBoundedByAll</comment>
        <translation>element 1 of dimension %1 is not bounded by every element of dimension %2 once (an OFF file implies such an element)</translation>
    </message>
    <message numerus="yes">
        <source>köşe</source>
        <comment>NounVertex</comment>
        <translation>
            <numerusform>vertex</numerusform>
            <numerusform>vertices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>kenar</source>
        <comment>NounEdge</comment>
        <translation>
            <numerusform>edge</numerusform>
            <numerusform>edges</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>yüz</source>
        <comment>NounFace</comment>
        <translation>
            <numerusform>face</numerusform>
            <numerusform>faces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1-eleman</source>
        <comment>NounElementOfDimension</comment>
        <translation>
            <numerusform>%1-element</numerusform>
            <numerusform>%1-elements</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 koordinat var, ama ilk noktanın %2 koordinatı var: bütün noktaların koordinat sayısı aynı olmalıdır</source>
        <comment>PointsMixedCount</comment>
        <translation>%1 coordinates, but the first point has %2: all points need the same number</translation>
    </message>
    <message>
        <source>virgülden önce bir koordinat eksik</source>
        <comment>PointsMissingBeforeComma</comment>
        <translation>a coordinate is missing before a comma</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bir koordinat için çok büyük</source>
        <comment>PointsTooLarge</comment>
        <translation>&quot;%1&quot; is too large for a coordinate</translation>
    </message>
    <message>
        <source>&quot;%1&quot; sonlu bir sayı değil</source>
        <comment>PointsNotFinite</comment>
        <translation>&quot;%1&quot; is not a finite number</translation>
    </message>
    <message>
        <source>&quot;%1&quot; bir sayı değil</source>
        <comment>PointsNotANumber</comment>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>%1 koordinattan fazla; noktaların en çok %1 koordinatı olur</source>
        <comment>PointsTooMany</comment>
        <translation>more than %1 coordinates; points have at most %1</translation>
    </message>
    <message>
        <source>son virgülden sonra bir koordinat eksik</source>
        <comment>PointsMissingAfterComma</comment>
        <translation>a coordinate is missing after the last comma</translation>
    </message>
    <message>
        <source>&apos;%1&apos; hiç nokta içermiyor</source>
        <comment>PointsNone</comment>
        <translation>&apos;%1&apos; holds no points</translation>
    </message>
    <message>
        <source>Arakesitin alınacağı pencere kapandı.</source>
        <comment>SectionSourceClosed</comment>
        <translation>The window to take the section of has been closed.</translation>
    </message>
    <message>
        <source>Cismin son ekseni boyunca taranacak bir uzanımı yok.</source>
        <comment>SweepNoExtent</comment>
        <translation>The body has no extent along its last axis to sweep.</translation>
    </message>
    <message>
        <source>0 boyutlu bir cismin arakesiti alınamaz.</source>
        <comment>SectionOfPoint</comment>
        <translation>A body of 0 dimensions has no section.</translation>
    </message>
    <message>
        <source>Arakesitin boyut sayısı 0 ile %1 arasında olmalıdır.</source>
        <comment>SectionDimensionRange</comment>
        <translation>The section&apos;s number of dimensions must be between 0 and %1.</translation>
    </message>
    <message>
        <source>Bir cismin en çok %1 arakesiti olabilir.</source>
        <comment>SectionLimit</comment>
        <translation>A body can have at most %1 sections.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <comment>NotAnInteger</comment>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <comment>NotAFloat</comment>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; bir sayı değil</source>
        <comment>CliNotANumber</comment>
        <translation>%1: &apos;%2&apos; is not a number</translation>
    </message>
    <message>
        <source>%1: bir cismin en çok %2 koordinatı olur</source>
        <comment>CliTooManyCoordinates</comment>
        <translation>%1: a body has at most %2 coordinates</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos;, 0,1 gibi iki eksen numarası değil</source>
        <comment>CliNotAPlane</comment>
        <translation>%1: &apos;%2&apos; is not two axis numbers such as 0,1</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos;, kenarları 1 ile %3 arasında olan GENİŞLİKxYÜKSEKLİK değil</source>
        <comment>CliNotASize</comment>
        <translation>%1: &apos;%2&apos; is not WIDTHxHEIGHT with sides from 1 to %3</translation>
    </message>
    <message>
        <source>bilinmeyen tür &apos;%1&apos;; şunlardan biri bekleniyordu: %2</source>
        <comment>CliUnknownKind</comment>
        <translation>unknown kind &apos;%1&apos;; expected one of %2</translation>
    </message>
    <message>
        <source>%1, %2 ile %3 arasında olmalıdır (%4 verildi)</source>
        <comment>CliOutOfRange</comment>
        <translation>%1 must be %2 to %3 (got %4)</translation>
    </message>
    <message>
        <source>%1, %2 ile %3 arasında ve %4 adım aralıklı olmalıdır (%5 verildi)</source>
        <comment>CliOutOfRangeInSteps</comment>
        <translation>%1 must be %2 to %3 in steps of %4 (got %5)</translation>
    </message>
    <message>
        <source>--ticks en az 1 olmalıdır</source>
        <comment>CliTooFewTicks</comment>
        <translation>--ticks must be at least 1</translation>
    </message>
    <message>
        <source>--sections: bir arakesitin boyutu 0 ile %1 arasında olmalıdır</source>
        <comment>CliSectionsRange</comment>
        <translation>--sections: a section needs a dimension from 0 to %1</translation>
    </message>
    <message>
        <source>--zoom 0.015625 (1/64) ile 64 arasında olmalıdır, %1 olamaz</source>
        <comment>CliZoomRange</comment>
        <translation>--zoom must be from 0.015625 (1/64) to 64, not %1</translation>
    </message>
    <message>
        <source>--section: bu cismin bir arakesitinin boyutu 0 ile %1 arasında olmalıdır, %2 olamaz</source>
        <comment>CliRenderSectionRange</comment>
        <translation>--section: a section of this body needs a dimension from 0 to %1, not %2</translation>
    </message>
    <message>
        <source>%1,%2 düzlemi cismin %3 ekseninin dışında (0 .. %4)</source>
        <comment>CliPlaneOutside</comment>
        <translation>the plane %1,%2 is outside the body&apos;s %3 axes (0 .. %4)</translation>
    </message>
    <message>
        <source>standart girdi okunamıyor: %1</source>
        <comment>CliCannotReadStdin</comment>
        <translation>cannot read standard input: %1</translation>
    </message>
    <message>
        <source>standart çıktıya yazılamıyor: %1</source>
        <comment>CliCannotWriteStdout</comment>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>--tubes: yarıçap pozitif bir sayı olmalıdır, &apos;%1&apos; olamaz</source>
        <comment>CliTubeRadius</comment>
        <translation>--tubes: the radius must be a positive number, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--tubes yalnızca bir STL ya da OBJ çıktısıyla kullanılır</source>
        <comment>CliTubesNeedModel</comment>
        <translation>--tubes goes only with an STL or OBJ output</translation>
    </message>
    <message>
        <source>boş bir yüzeyden resim yapılamaz</source>
        <comment>CliEmptyPicture</comment>
        <translation>cannot make a picture of an empty surface</translation>
    </message>
    <message>
        <source>bu büyüklükte bir resim için bellek yetersiz</source>
        <comment>CliPictureTooLarge</comment>
        <translation>out of memory for a picture of this size</translation>
    </message>
    <message>
        <source>resim PNG olarak kodlanamıyor</source>
        <comment>CliCannotEncodePng</comment>
        <translation>cannot encode the picture as PNG</translation>
    </message>
    <message>
        <source>yaklaşık %1</source>
        <comment>Approximately</comment>
        <translation>about %1</translation>
    </message>
    <message>
        <source>Çapraz politop</source>
        <comment>CaptionOrthoplex</comment>
        <translation>Cross-polytope</translation>
    </message>
    <message>
        <source>24 hücreli</source>
        <comment>Caption24Cell</comment>
        <translation>24-cell</translation>
    </message>
    <message>
        <source>120 hücreli</source>
        <comment>Caption120Cell</comment>
        <translation>120-cell</translation>
    </message>
    <message>
        <source>600 hücreli</source>
        <comment>Caption600Cell</comment>
        <translation>600-cell</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; bir biçim değil (body, off, stl ya da obj)</source>
        <comment>CliNotAFormat</comment>
        <translation>%1: &apos;%2&apos; is not a format (body, off, stl or obj)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; bir izdüşüm değil (perspective, orthographic, stereographic ya da schlegel)</source>
        <comment>CliNotAProjection</comment>
        <translation>%1: &apos;%2&apos; is not a projection (perspective, orthographic, stereographic or schlegel)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; bir yüzey kipi değil (off, translucent ya da opaque)</source>
        <comment>CliNotAFacesMode</comment>
        <translation>%1: &apos;%2&apos; is not a way of drawing faces (off, translucent or opaque)</translation>
    </message>
    <message>
        <source>--dim: %1 %2 boyutludur (%3 verildi)</source>
        <comment>CliFixedDimensions</comment>
        <translation>--dim: the %1 has %2 dimensions (got %3)</translation>
    </message>
    <message>
        <source>--transparent: yalnız bir SVG resminin arka planı olmayabilir</source>
        <comment>CliTransparentNotSvg</comment>
        <translation>--transparent: only an SVG picture has no background</translation>
    </message>
    <message>
        <source>record için --turn A,B ya da --sweep gerekir</source>
        <comment>CliRecordMotion</comment>
        <translation>record needs --turn A,B or --sweep</translation>
    </message>
    <message>
        <source>vazgeçildi</source>
        <comment>Cancelled</comment>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>%1×%2 piksellik bir resim yapılamaz: her kenar 1 ile %3 arasında olmalıdır</source>
        <comment>PictureSizeOutside</comment>
        <translation>a picture of %1x%2 pixels cannot be made: each side must be from 1 to %3</translation>
    </message>
    <message>
        <source>bir resmin adı .png ya da .svg ile bitmelidir</source>
        <comment>PictureName</comment>
        <translation>a picture&apos;s name must end in .png or .svg</translation>
    </message>
    <message>
        <source>bir kayıt adı .gif ile biten bir dosya ya da adı uzantısız bir klasördür</source>
        <comment>RecordingName</comment>
        <translation>a recording is a file ending in .gif or a folder whose name has no extension</translation>
    </message>
    <message>
        <source>bir kayıt 1 ile %1 arasında kare ister, %2 olamaz</source>
        <comment>RecordingFrames</comment>
        <translation>a recording needs from 1 to %1 frames, not %2</translation>
    </message>
    <message>
        <source>hiç kare kaydedilmedi</source>
        <comment>NothingRecorded</comment>
        <translation>nothing was recorded</translation>
    </message>
    <message>
        <source>döndürme cismin %3 ekseninden (0 .. %4) iki farklısını ister, %1,%2 olamaz</source>
        <comment>TurnPlaneOutside</comment>
        <translation>a turn needs two different axes of the body&apos;s %3 (0 .. %4), not %1,%2</translation>
    </message>
    <message>
        <source>döndürme açısı sonlu bir sayı olmalıdır</source>
        <comment>TurnNotFinite</comment>
        <translation>the angle of a turn must be a finite number</translation>
    </message>
    <message>
        <source>GIF yazılamadı: %1</source>
        <comment>GifFailed</comment>
        <translation>GIF error: %1</translation>
    </message>
    <message>
        <source>Diyagram boş: x ya da o düğümleri ve aralarında dal dereceleri beklenir (örneğin x4o3o).</source>
        <comment>DiagramEmpty</comment>
        <translation>The diagram is empty: it needs nodes x or o with the orders of the branches between them (for example x4o3o).</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterinde bir düğüm (x ya da o) bekleniyordu, &apos;%2&apos; bulundu.</source>
        <comment>DiagramNodeExpected</comment>
        <translation>A node (x or o) was expected at character %1 of the diagram, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterinde bir dal derecesi (3, 4, 5 gibi bir tam sayı), boşluk ya da * bekleniyordu, &apos;%2&apos; bulundu.</source>
        <comment>DiagramBranchExpected</comment>
        <translation>A branch order (a whole number such as 3, 4 or 5), a blank or * was expected at character %1 of the diagram, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterinde bir dal derecesi (3, 4, 5 gibi bir tam sayı) bekleniyordu, &apos;%2&apos; bulundu.</source>
        <comment>DiagramOrderExpected</comment>
        <translation>A branch order (a whole number such as 3, 4 or 5) was expected at character %1 of the diagram, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Diyagram %1. karakterde yarım kalıyor: bir dalın sonu eksik.</source>
        <comment>DiagramEndsEarly</comment>
        <translation>The diagram stops short at character %1: a branch is not finished.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterindeki s (kalkık) düğümü desteklenmiyor; yalnızca x ve o düğümleri kullanılabilir.</source>
        <comment>DiagramSnubNode</comment>
        <translation>Snub nodes (the s at character %1 of the diagram) are not supported; only the nodes x and o are.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterindeki kesirli dal dereceleri (yıldız politoplar) desteklenmiyor.</source>
        <comment>DiagramFractionalOrder</comment>
        <translation>Fractional branch orders (star polytopes, at character %1 of the diagram) are not supported.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterindeki dal derecesi %2 olamaz; en küçüğü 2&apos;dir (dal yok demektir).</source>
        <comment>DiagramOrderBelowTwo</comment>
        <translation>The branch order at character %1 of the diagram cannot be %2; the least is 2, which means no branch.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterinde * işaretinden sonra a ile j arasında bir harf bekleniyordu, &apos;%2&apos; bulundu.</source>
        <comment>DiagramReferenceLetter</comment>
        <translation>A letter from a to j was expected at character %1 of the diagram, after the *, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterindeki %2, bu parçada henüz olmayan bir düğümü gösteriyor (parçanın şimdiye kadarki düğüm sayısı: %3).</source>
        <comment>DiagramReferenceOutside</comment>
        <translation>%2 at character %1 of the diagram refers to a node that its part does not have yet (nodes so far: %3).</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterindeki dal, zaten bağlı olan iki düğümü yeniden bağlıyor.</source>
        <comment>DiagramBranchTwice</comment>
        <translation>The branch at character %1 of the diagram joins two nodes that are joined already.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterindeki dal bir düğümü kendisine bağlıyor.</source>
        <comment>DiagramSelfBranch</comment>
        <translation>The branch at character %1 of the diagram joins a node to itself.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterindeki düğüm fazla: bir diyagramın en çok %2 düğümü (boyutu) olur.</source>
        <comment>DiagramTooManyNodes</comment>
        <translation>The node at character %1 of the diagram is one too many: a diagram has at most %2 nodes (dimensions).</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterinden başlayan bağlı parçası sonsuz bir yansıma grubu verir; yalnızca sonlu gruplar (A, B, D, E6–E8, F4, H3, H4 ve I2(p)) politop verir.</source>
        <comment>DiagramInfiniteGroup</comment>
        <translation>The connected part of the diagram that starts at character %1 belongs to an infinite reflection group; only the finite groups (A, B, D, E6–E8, F4, H3, H4 and I2(p)) give polytopes.</translation>
    </message>
    <message>
        <source>Diyagramın %1. karakterinden başlayan bağlı parçasında halkalı düğüm (x) yok; her parçada en az bir x olmalıdır.</source>
        <comment>DiagramUnringedPart</comment>
        <translation>The connected part of the diagram that starts at character %1 has no ringed node (x); every part needs at least one x.</translation>
    </message>
    <message>
        <source>%1 diyagramlı düzgün politop</source>
        <comment>SubjectWythoff</comment>
        <translation>The uniform polytope %1</translation>
    </message>
    <message>
        <source>düzgün politop</source>
        <comment>NounWythoff</comment>
        <translation>uniform polytope</translation>
    </message>
    <message>
        <source>Coxeter–Dynkin…</source>
        <comment>CaptionWythoff</comment>
        <translation>Coxeter–Dynkin…</translation>
    </message>
    <message>
        <source>--diagram yalnızca wythoff türü için verilir</source>
        <comment>CliDiagramOnlyForWythoff</comment>
        <translation>--diagram is only for the kind wythoff</translation>
    </message>
    <message>
        <source>wythoff türü --diagram ister (örneğin --diagram x4o3o)</source>
        <comment>CliWythoffNeedsDiagram</comment>
        <translation>the kind wythoff needs --diagram (for example --diagram x4o3o)</translation>
    </message>
    <message>
        <source>--dim: %1 diyagramı %2 boyutludur (%3 verildi)</source>
        <comment>CliDiagramDimensions</comment>
        <translation>--dim: the diagram %1 has %2 dimensions (%3 given)</translation>
    </message>
    <message>
        <source>faces: bu cismin öğelerinin boyutu 1 ile %1 arasındadır, %2 olamaz</source>
        <comment>PyFacesDimension</comment>
        <translation>faces: the elements of this body have dimensions from 1 to %1, not %2</translation>
    </message>
    <message>
        <source>Cismin öğeleri dizinlenemiyor: bir öğenin sınırında bir alt boyutun listesinde olmayan bir öğe var.</source>
        <comment>PyFacesUnindexed</comment>
        <translation>The body&apos;s elements cannot be indexed: the boundary of an element holds an element that is not in the list one dimension lower.</translation>
    </message>
    <message>
        <source>%1: (n, d) biçiminde iki boyutlu bir dizi olmalıdır, %2 boyutlu bir dizi verildi</source>
        <comment>PyArrayShape</comment>
        <translation>%1: needs a two-dimensional array of shape (n, d), not an array of %2 dimensions</translation>
    </message>
    <message>
        <source>%1: gerçek sayılardan bir dizi olmalıdır, %2 türünde bir dizi verildi</source>
        <comment>PyArrayType</comment>
        <translation>%1: needs an array of real numbers, not one of type %2</translation>
    </message>
    <message>
        <source>%1: %2 sonlu bir sayı değil</source>
        <comment>PyNotFinite</comment>
        <translation>%1: %2 is not a finite number</translation>
    </message>
    <message>
        <source>dim: %1 %2 boyutludur (%3 verildi)</source>
        <comment>PyFixedDimensions</comment>
        <translation>dim: the %1 has %2 dimensions (got %3)</translation>
    </message>
    <message>
        <source>diagram yalnızca wythoff türü için verilir</source>
        <comment>PyDiagramOnlyForWythoff</comment>
        <translation>diagram is only for the kind wythoff</translation>
    </message>
    <message>
        <source>wythoff türü diagram ister (örneğin diagram=&quot;x4o3o&quot;)</source>
        <comment>PyWythoffNeedsDiagram</comment>
        <translation>the kind wythoff needs a diagram (for example diagram=&quot;x4o3o&quot;)</translation>
    </message>
    <message>
        <source>dim: %1 diyagramı %2 boyutludur (%3 verildi)</source>
        <comment>PyDiagramDimensions</comment>
        <translation>dim: the diagram %1 has %2 dimensions (%3 given)</translation>
    </message>
    <message>
        <source>zoom 0.015625 (1/64) ile 64 arasında olmalıdır, %1 olamaz</source>
        <comment>PyZoomRange</comment>
        <translation>zoom must be from 0.015625 (1/64) to 64, not %1</translation>
    </message>
    <message>
        <source>sections: bu cismin bir arakesitinin boyutu 0 ile %1 arasında olmalıdır, %2 olamaz</source>
        <comment>PySectionRange</comment>
        <translation>sections: a section of this body needs a dimension from 0 to %1, not %2</translation>
    </message>
</context>
<context>
    <name>OperationPrompts</name>
    <message>
        <source>3-B model</source>
        <translation>3-D model</translation>
    </message>
    <message>
        <source>Ayrıtlar bu yarıçapta borular olarak yazılır (0: borusuz):</source>
        <translation>The edges are written as tubes of this radius (0: no tubes):</translation>
    </message>
    <message>
        <source>Boru yarıçapı negatif olamaz.</source>
        <translation>A tube radius cannot be negative.</translation>
    </message>
    <message>
        <source>Cisim yüzde 0 ile boyutlandırılamaz: bütün köşeleri tek bir noktaya düşer.</source>
        <translation>A body cannot be scaled by 0 percent: all its vertices would fall on one point.</translation>
    </message>
    <message>
        <source>Derinleştir</source>
        <translation>Prism</translation>
    </message>
    <message>
        <source>Derinleştirme değerini giriniz:</source>
        <translation>Enter the depth:</translation>
    </message>
    <message>
        <source>Piramitleştir</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Yüksekliği giriniz:</source>
        <translation>Enter the height:</translation>
    </message>
    <message>
        <source>Dönderleştir</source>
        <translation>Revolve</translation>
    </message>
    <message>
        <source>Dönderleştirme ekseni:</source>
        <translation>Axis of revolution:</translation>
    </message>
    <message>
        <source>Dönderleştirme ayrıntısı:</source>
        <translation>Detail of revolution:</translation>
    </message>
    <message>
        <source>Dönderleştirme oranı:</source>
        <translation>Ratio of revolution:</translation>
    </message>
    <message>
        <source>Boyutlandır</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Boyutlandırma yüzdesini giriniz:</source>
        <translation>Enter the scaling percentage:</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Böyle bir dosya ya da dizin yok</source>
        <comment>ENOENT</comment>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Erişim engellendi</source>
        <comment>EACCES</comment>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>İşleme izin verilmedi</source>
        <comment>EPERM</comment>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Bu bir dizin</source>
        <comment>EISDIR</comment>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Bu bir dizin değil</source>
        <comment>ENOTDIR</comment>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>Aygıtta yer kalmadı</source>
        <comment>ENOSPC</comment>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Disk kotası aşıldı</source>
        <comment>EDQUOT</comment>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Salt okunur dosya sistemi</source>
        <comment>EROFS</comment>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Dosya çok büyük</source>
        <comment>EFBIG</comment>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Girdi/çıktı hatası</source>
        <comment>EIO</comment>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Dosya adı çok uzun</source>
        <comment>ENAMETOOLONG</comment>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Çok fazla sembolik bağ düzeyi</source>
        <comment>ELOOP</comment>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Çok fazla açık dosya</source>
        <comment>EMFILE</comment>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Kırık boru</source>
        <comment>EPIPE</comment>
        <translation>Broken pipe</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Hakkında</source>
        <translation>About</translation>
    </message>
    <message>
        <source>On boyuta kadar politoplar</source>
        <translation>Polytopes of up to ten dimensions</translation>
    </message>
    <message>
        <source>Lisans: MIT</source>
        <translation>Licence: MIT</translation>
    </message>
    <message>
        <source>English: LANGUAGE=en</source>
        <translation>Türkçe: LANGUAGE=tr</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAutosave</name>
    <message>
        <source>Kurtarma kopyası yazılamadı: %1</source>
        <translation>A recovery copy could not be written: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kurtarılamadı; kopyası %2 klasörüne kondu.
%3</source>
        <translation>&quot;%1&quot; could not be recovered; its copy was moved to the folder %2.
%3</translation>
    </message>
    <message>
        <source>Kurtarma kopyaları</source>
        <translation>Recovery copies</translation>
    </message>
    <message>
        <source>Değişen belgelerin kurtarma kopyaları kaç saniyede bir alınsın (0: hiç)?</source>
        <translation>Take recovery copies of changed documents every how many seconds (0: never)?</translation>
    </message>
    <message>
        <source>Aralık 0 ile %1 saniye arasında olmalıdır.</source>
        <translation>The interval must be between 0 and %1 seconds.</translation>
    </message>
</context>
<context>
    <name>TCreatorForm</name>
    <message>
        <source>Yeni cisim...</source>
        <translation>New body...</translation>
    </message>
    <message>
        <source>Boyut sayısı:</source>
        <translation>Dimensions:</translation>
    </message>
    <message>
        <source>Büyüklük:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Detay:</source>
        <translation>Detail:</translation>
    </message>
    <message>
        <source>Cisim:</source>
        <translation>Body:</translation>
    </message>
    <message>
        <source>&amp;Tamam</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TEditCommands</name>
    <message>
        <source>%1-örtü</source>
        <translation>%1-hull</translation>
    </message>
    <message>
        <source>Kontrol edildi: cisim tutarlı, hata bulunmadı.</source>
        <translation>Checked: the body is consistent, no fault found.</translation>
    </message>
</context>
<context>
    <name>TCombineCommands</name>
    <message>
        <source>Çarpım</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Birleşim</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Toplam</source>
        <translation>Free sum</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 ∗ %2</source>
        <translation>%1 ∗ %2</translation>
    </message>
    <message>
        <source>%1 ⊕ %2</source>
        <translation>%1 ⊕ %2</translation>
    </message>
    <message>
        <source>%1-ikiz</source>
        <translation>%1-dual</translation>
    </message>
</context>
<context>
    <name>TOperandForm</name>
    <message>
        <source>İ&amp;kinci cisim:</source>
        <translation>&amp;Second body:</translation>
    </message>
    <message>
        <source>iki cismin çaplarından büyüğü</source>
        <translation>the larger of the two diameters</translation>
    </message>
    <message>
        <source>İkinci cismin birinciden uzaklığı, yeni son eksen boyunca</source>
        <translation>The distance of the second body from the first, along the new last axis</translation>
    </message>
    <message>
        <source>&amp;Yükseklik:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Tamam</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Birinci cisim: %1</source>
        <translation>First body: %1</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <source>3-B modeller (*.stl *.obj)</source>
        <translation>3-D models (*.stl *.obj)</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Farklı kaydet</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Yeni arakesit...</source>
        <translation>New section...</translation>
    </message>
    <message>
        <source>Boyut sayısı:</source>
        <translation>Number of dimensions:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; değişti. Kaydedilsin mi?</source>
        <translation>&quot;%1&quot; has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Adsız</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>TDiagramForm</name>
    <message>
        <source>Üçgen</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Kare</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Beşgen</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>Altıgen</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Sekizgen</source>
        <translation>Octagon</translation>
    </message>
    <message>
        <source>Ongen</source>
        <translation>Decagon</translation>
    </message>
    <message>
        <source>Dörtyüzlü</source>
        <translation>Tetrahedron</translation>
    </message>
    <message>
        <source>Küp</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Sekizyüzlü</source>
        <translation>Octahedron</translation>
    </message>
    <message>
        <source>Onikiyüzlü</source>
        <translation>Dodecahedron</translation>
    </message>
    <message>
        <source>Yirmiyüzlü</source>
        <translation>Icosahedron</translation>
    </message>
    <message>
        <source>Kesik dörtyüzlü</source>
        <translation>Truncated tetrahedron</translation>
    </message>
    <message>
        <source>Küp-sekizyüzlü</source>
        <translation>Cuboctahedron</translation>
    </message>
    <message>
        <source>Kesik küp</source>
        <translation>Truncated cube</translation>
    </message>
    <message>
        <source>Kesik sekizyüzlü</source>
        <translation>Truncated octahedron</translation>
    </message>
    <message>
        <source>Eşkenar küp-sekizyüzlü</source>
        <translation>Rhombicuboctahedron</translation>
    </message>
    <message>
        <source>Kesik küp-sekizyüzlü</source>
        <translation>Truncated cuboctahedron</translation>
    </message>
    <message>
        <source>Onikiyüzlü-yirmiyüzlü</source>
        <translation>Icosidodecahedron</translation>
    </message>
    <message>
        <source>Kesik onikiyüzlü</source>
        <translation>Truncated dodecahedron</translation>
    </message>
    <message>
        <source>Kesik yirmiyüzlü</source>
        <translation>Truncated icosahedron</translation>
    </message>
    <message>
        <source>Eşkenar onikiyüzlü-yirmiyüzlü</source>
        <translation>Rhombicosidodecahedron</translation>
    </message>
    <message>
        <source>Kesik onikiyüzlü-yirmiyüzlü</source>
        <translation>Truncated icosidodecahedron</translation>
    </message>
    <message>
        <source>Beşgen prizma</source>
        <translation>Pentagonal prism</translation>
    </message>
    <message>
        <source>Dörtyüzlü prizma</source>
        <translation>Tetrahedral prism</translation>
    </message>
    <message>
        <source>Onikiyüzlü prizma</source>
        <translation>Dodecahedral prism</translation>
    </message>
    <message>
        <source>5 hücreli</source>
        <translation>5-cell</translation>
    </message>
    <message>
        <source>Tesserakt</source>
        <translation>Tesseract</translation>
    </message>
    <message>
        <source>16 hücreli</source>
        <translation>16-cell</translation>
    </message>
    <message>
        <source>24 hücreli</source>
        <translation>24-cell</translation>
    </message>
    <message>
        <source>120 hücreli</source>
        <translation>120-cell</translation>
    </message>
    <message>
        <source>600 hücreli</source>
        <translation>600-cell</translation>
    </message>
    <message>
        <source>Kesik 5 hücreli</source>
        <translation>Truncated 5-cell</translation>
    </message>
    <message>
        <source>Düzeltilmiş 5 hücreli</source>
        <translation>Rectified 5-cell</translation>
    </message>
    <message>
        <source>Kantellenmiş 5 hücreli</source>
        <translation>Cantellated 5-cell</translation>
    </message>
    <message>
        <source>Runsinlenmiş 5 hücreli</source>
        <translation>Runcinated 5-cell</translation>
    </message>
    <message>
        <source>Tümden kesik 5 hücreli</source>
        <translation>Omnitruncated 5-cell</translation>
    </message>
    <message>
        <source>Kesik tesserakt</source>
        <translation>Truncated tesseract</translation>
    </message>
    <message>
        <source>Düzeltilmiş tesserakt</source>
        <translation>Rectified tesseract</translation>
    </message>
    <message>
        <source>Kantellenmiş tesserakt</source>
        <translation>Cantellated tesseract</translation>
    </message>
    <message>
        <source>Tümden kesik tesserakt</source>
        <translation>Omnitruncated tesseract</translation>
    </message>
    <message>
        <source>Kesik 16 hücreli</source>
        <translation>Truncated 16-cell</translation>
    </message>
    <message>
        <source>Kesik 24 hücreli</source>
        <translation>Truncated 24-cell</translation>
    </message>
    <message>
        <source>Düzeltilmiş 24 hücreli</source>
        <translation>Rectified 24-cell</translation>
    </message>
    <message>
        <source>Kantellenmiş 24 hücreli</source>
        <translation>Cantellated 24-cell</translation>
    </message>
    <message>
        <source>Tümden kesik 24 hücreli</source>
        <translation>Omnitruncated 24-cell</translation>
    </message>
    <message>
        <source>Kesik 120 hücreli</source>
        <translation>Truncated 120-cell</translation>
    </message>
    <message>
        <source>Düzeltilmiş 120 hücreli</source>
        <translation>Rectified 120-cell</translation>
    </message>
    <message>
        <source>Kantellenmiş 120 hücreli</source>
        <translation>Cantellated 120-cell</translation>
    </message>
    <message>
        <source>Runsinlenmiş 120 hücreli</source>
        <translation>Runcinated 120-cell</translation>
    </message>
    <message>
        <source>Tümden kesik 120 hücreli</source>
        <translation>Omnitruncated 120-cell</translation>
    </message>
    <message>
        <source>Kesik 600 hücreli</source>
        <translation>Truncated 600-cell</translation>
    </message>
    <message>
        <source>Düzeltilmiş 600 hücreli</source>
        <translation>Rectified 600-cell</translation>
    </message>
    <message>
        <source>3,3-duoprizma</source>
        <translation>3,3-duoprism</translation>
    </message>
    <message>
        <source>3,4-duoprizma</source>
        <translation>3,4-duoprism</translation>
    </message>
    <message>
        <source>3,5-duoprizma</source>
        <translation>3,5-duoprism</translation>
    </message>
    <message>
        <source>5,5-duoprizma</source>
        <translation>5,5-duoprism</translation>
    </message>
    <message>
        <source>6,8-duoprizma</source>
        <translation>6,8-duoprism</translation>
    </message>
    <message>
        <source>3,3,3-trioprizma</source>
        <translation>3,3,3-trioprism</translation>
    </message>
    <message>
        <source>%1 boyutlu simpleks</source>
        <translation>%1-simplex</translation>
    </message>
    <message>
        <source>%1 boyutlu küp</source>
        <translation>%1-cube</translation>
    </message>
    <message>
        <source>%1 boyutlu çapraz politop</source>
        <translation>%1-dimensional cross-polytope</translation>
    </message>
    <message>
        <source>%1 boyutlu yarı küp</source>
        <translation>%1-demicube</translation>
    </message>
    <message>
        <source>2₂₁ (E6)</source>
        <translation>2₂₁ (E6)</translation>
    </message>
    <message>
        <source>1₂₂ (E6)</source>
        <translation>1₂₂ (E6)</translation>
    </message>
    <message>
        <source>3₂₁ (E7)</source>
        <translation>3₂₁ (E7)</translation>
    </message>
    <message>
        <source>2₃₁ (E7)</source>
        <translation>2₃₁ (E7)</translation>
    </message>
    <message>
        <source>1₃₂ (E7)</source>
        <translation>1₃₂ (E7)</translation>
    </message>
    <message>
        <source>4₂₁ (E8)</source>
        <translation>4₂₁ (E8)</translation>
    </message>
    <message>
        <source>Coxeter–Dynkin diyagramı</source>
        <translation>Coxeter–Dynkin diagram</translation>
    </message>
    <message>
        <source>Düğümler x (halkalı) ya da o, aralarında dal dereceleri: x4o3o3o tesserakt; *b parçanın ikinci düğümüne döner (x3o3o *b3o); boşlukla ayrılan parçalar çarpılır (x3o x5o)</source>
        <translation>Nodes x (ringed) or o with the orders of the branches between them: x4o3o3o is the tesseract; *b goes back to the part&apos;s second node (x3o3o *b3o); parts separated by blanks multiply (x3o x5o)</translation>
    </message>
    <message>
        <source>&amp;Diyagram:</source>
        <translation>&amp;Diagram:</translation>
    </message>
    <message>
        <source>Ö&amp;rnekler:</source>
        <translation>E&amp;xamples:</translation>
    </message>
    <message>
        <source>Büyüklük:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>&amp;Tamam</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 boyutlu; köşelerden başlayarak eleman sayıları: %2 (toplam %3)</source>
        <translation>%1 dimensions; elements from the vertices up: %2 (%3 in all)</translation>
    </message>
</context>
<context>
    <name>TMDIChild</name>
    <message>
        <source>Adsız</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Yüzeyler sürükleme bitince çizilir (%1 yüzey)</source>
        <translation>The faces are drawn when the drag ends (%1 faces)</translation>
    </message>
    <message>
        <source>Yatay: b%1 - b%2</source>
        <translation>Horizontal: b%1 - b%2</translation>
    </message>
    <message>
        <source>Dikey: b%1 - b%2</source>
        <translation>Vertical: b%1 - b%2</translation>
    </message>
    <message>
        <source>%1 boyutlu.</source>
        <translation>%1-dimensional.</translation>
    </message>
    <message>
        <source>&amp;Yeni...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>&amp;Aç...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Kaydet</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Farklı kaydet...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Çıkış</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Basamakla</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Yatay döşe</source>
        <translation>Tile &amp;horizontally</translation>
    </message>
    <message>
        <source>&amp;Dikey döşe</source>
        <translation>Tile &amp;vertically</translation>
    </message>
    <message>
        <source>Tümünü &amp;simgeleştir</source>
        <translation>&amp;Minimise all</translation>
    </message>
    <message>
        <source>Simgeleri düzenle</source>
        <translation>&amp;Arrange icons</translation>
    </message>
    <message>
        <source>Yeni &amp;görünüm</source>
        <translation>&amp;New view</translation>
    </message>
    <message>
        <source>Etkin belgeyi ikinci bir pencerede gösterir: aynı cisim, kendi izdüşümü ve büyütmesiyle</source>
        <translation>Shows the active document in another window: the same body, with a projection and zoom of its own</translation>
    </message>
    <message>
        <source>&amp;Hakkında...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Açılı döndür...</source>
        <translation>Rotate by an &amp;angle...</translation>
    </message>
    <message>
        <source>&amp;Döndürme ve öteleme...</source>
        <translation>&amp;Rotation and shift...</translation>
    </message>
    <message>
        <source>Yeni &amp;arakesit...</source>
        <translation>New &amp;section...</translation>
    </message>
    <message>
        <source>Arakesitleri &amp;güncelle</source>
        <translation>&amp;Update sections</translation>
    </message>
    <message>
        <source>&amp;Prizmalaştır...</source>
        <translation>Make a pr&amp;ism...</translation>
    </message>
    <message>
        <source>&amp;Silindirleştir...</source>
        <translation>Re&amp;volve...</translation>
    </message>
    <message>
        <source>Tekrar yükle</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>Yer vektörü...</source>
        <translation>&amp;Position vector...</translation>
    </message>
    <message>
        <source>P&amp;iramitleştir...</source>
        <translation>Make a p&amp;yramid...</translation>
    </message>
    <message>
        <source>&amp;Boyutlandır...</source>
        <translation>Sca&amp;le...</translation>
    </message>
    <message>
        <source>&amp;Merkezle</source>
        <translation>&amp;Centre</translation>
    </message>
    <message>
        <source>Sadeleştir</source>
        <translation>Simpli&amp;fy</translation>
    </message>
    <message>
        <source>Kontrol et</source>
        <translation>Chec&amp;k</translation>
    </message>
    <message>
        <source>Ölç</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;Cisim</source>
        <translation>&amp;Body</translation>
    </message>
    <message>
        <source>Cisim</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>&amp;Düzen</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Pencere</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Window related commands</source>
        <translation>Window related commands</translation>
    </message>
    <message>
        <source>&amp;Yardım</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>Dışbükey örtü...</source>
        <translation>Convex &amp;hull...</translation>
    </message>
    <message>
        <source>Etkin cismin köşelerinin dışbükey örtüsünü yeni bir pencerede kurar</source>
        <translation>Builds the convex hull of the active body&apos;s vertices in a new window</translation>
    </message>
    <message>
        <source>Cisim dosyaları (*.body)</source>
        <translation>Body files (*.body)</translation>
    </message>
    <message>
        <source>OFF dosyaları (*.off *.OFF)</source>
        <translation>OFF files (*.off *.OFF)</translation>
    </message>
    <message>
        <source>Tüm dosyalar (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>G&amp;eri al</source>
        <translation>U&amp;ndo</translation>
    </message>
    <message>
        <source>Cisimdeki son değişikliği geri alır</source>
        <translation>Undoes the last change of the body</translation>
    </message>
    <message>
        <source>&amp;Yinele</source>
        <translation>Red&amp;o</translation>
    </message>
    <message>
        <source>Geri alınan değişikliği yeniden yapar</source>
        <translation>Makes the undone change again</translation>
    </message>
    <message>
        <source>Başlangıç &amp;konumu</source>
        <translation>Back to s&amp;tart</translation>
    </message>
    <message>
        <source>Cismi açıldığı ya da üretildiği konuma ve yöne geri getirir</source>
        <translation>Brings the body back to the position and orientation it had when it was opened or generated</translation>
    </message>
    <message>
        <source>&amp;Yakınlaştır</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Çizimi pencerenin ortasına göre büyütür</source>
        <translation>Enlarges the drawing about the centre of the window</translation>
    </message>
    <message>
        <source>&amp;Uzaklaştır</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Çizimi pencerenin ortasına göre küçültür</source>
        <translation>Shrinks the drawing about the centre of the window</translation>
    </message>
    <message>
        <source>&amp;Pencereye sığdır</source>
        <translation>&amp;Fit to window</translation>
    </message>
    <message>
        <source>Çizimi pencereyi dolduracak biçimde ölçekler</source>
        <translation>Scales the drawing to fill the window</translation>
    </message>
    <message>
        <source>&amp;Eksenler</source>
        <translation>&amp;Axes</translation>
    </message>
    <message>
        <source>Cismin eksenlerinin nereye baktığını pencerenin köşesinde gösterir</source>
        <translation>Shows in the window&apos;s corner where the body&apos;s axes point</translation>
    </message>
    <message>
        <source>&amp;Derinlik ipucu</source>
        <translation>&amp;Depth cue</translation>
    </message>
    <message>
        <source>İnce ayrıtları derinliğe göre griye boyar: yakınlar koyu, uzaklar açık</source>
        <translation>Draws the thin edges in grey by depth: near ones dark, far ones light</translation>
    </message>
    <message>
        <source>&amp;Kesit taraması</source>
        <translation>Section &amp;sweep</translation>
    </message>
    <message>
        <source>Kesiti cismin son ekseni boyunca baştan sona ve geri gezdirir</source>
        <translation>Sweeps the cut along the body&apos;s last axis from end to end and back</translation>
    </message>
    <message>
        <source>Kesiti ile&amp;rlet</source>
        <translation>Sweep for&amp;ward</translation>
    </message>
    <message>
        <source>Cismi son ekseni boyunca bir adım kaydırır</source>
        <translation>Moves the body one step along its last axis</translation>
    </message>
    <message>
        <source>Kesiti geri &amp;çek</source>
        <translation>Sweep &amp;back</translation>
    </message>
    <message>
        <source>Cismi son ekseni boyunca bir adım geri kaydırır</source>
        <translation>Moves the body one step back along its last axis</translation>
    </message>
    <message>
        <source>&amp;Görünüm</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Büyütme: %1</source>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>Ça&amp;rpım...</source>
        <translation>Pro&amp;duct...</translation>
    </message>
    <message>
        <source>Etkin cisimle seçilen bir cismin Kartezyen çarpımını yeni bir pencerede kurar</source>
        <translation>Builds the Cartesian product of the active body and a chosen one in a new window</translation>
    </message>
    <message>
        <source>Bir&amp;leşim...</source>
        <translation>&amp;Join...</translation>
    </message>
    <message>
        <source>Etkin cisimle seçilen bir cismi ayrı uzaylara koyup birleştirir (her öğeyi ötekinin her öğesine bağlar); sonucu yeni bir pencerede açar</source>
        <translation>Joins the active body and a chosen one, placed in spaces of their own (every element joined to every element of the other), in a new window</translation>
    </message>
    <message>
        <source>&amp;Toplam...</source>
        <translation>Fr&amp;ee sum...</translation>
    </message>
    <message>
        <source>Etkin cisimle seçilen bir cismin serbest toplamını (ayrı eksenlerdeki iki dışbükey cismin ortak örtüsünü) yeni bir pencerede kurar</source>
        <translation>Builds the free sum of the active body and a chosen one (the hull of the two convex bodies in axes of their own) in a new window</translation>
    </message>
    <message>
        <source>İki&amp;z</source>
        <translation>Dual</translation>
    </message>
    <message>
        <source>Etkin dışbükey cismin ikizini (fasetleri köşe, köşeleri faset olan cismi) yeni bir pencerede kurar</source>
        <translation>Builds the dual of the active convex body (its facets become vertices and its vertices facets) in a new window</translation>
    </message>
    <message>
        <source>Kurtar&amp;ma kopyaları...</source>
        <translation>Recovery &amp;copies...</translation>
    </message>
    <message>
        <source>Değişen belgelerin kurtarma kopyalarının ne sıklıkla alınacağını ayarlar</source>
        <translation>Sets how often recovery copies of changed documents are taken</translation>
    </message>
    <message>
        <source>Klavye</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Sol ve sağ ok tuşları etkin cismi yatay sürükleme düzleminde, yukarı ve aşağı ok tuşları dikey sürükleme düzleminde 5° döndürür (öteleme kipinde öteler), bir sürükleme gibi; Shift ile 1°. Her basış geri alınabilir bir adımdır.

Page Up ve Page Down cismi son ekseni boyunca kaydırır (canlı arakesitlerle). Ctrl+Z geri alır, Ctrl+Y yineler, Ctrl+Home cismi başlangıç konumuna getirir; Ctrl++, Ctrl+- ve Ctrl+0 yakınlaştırır, uzaklaştırır ve pencereye sığdırır.</source>
        <translation>The left and right arrow keys turn the active body by 5° in the horizontal drag plane, the up and down arrow keys in the vertical drag plane (in shift mode they shift it), as a drag would; with Shift by 1°. Each press is one step that can be undone.

Page Up and Page Down move the body along its last axis (with live sections). Ctrl+Z undoes, Ctrl+Y redoes, Ctrl+Home takes the body back to its start; Ctrl++, Ctrl+- and Ctrl+0 zoom in, zoom out and fit to the window.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; artık yok; son açılanlardan çıkarıldı.</source>
        <translation>&quot;%1&quot; no longer exists; it was removed from the recent files.</translation>
    </message>
    <message>
        <source>Ö&amp;zellikler</source>
        <translation>P&amp;roperties</translation>
    </message>
    <message>
        <source>Etkin cismin boyutunu, öğe sayılarını, sınırlayan kutusunu ve dosyasını gösterir</source>
        <translation>Shows the active body&apos;s dimensions, element counts, bounding box and file</translation>
    </message>
    <message>
        <source>&amp;Klavye...</source>
        <translation>&amp;Keyboard...</translation>
    </message>
    <message>
        <source>Cismi klavyeyle döndürmeyi ve öbür kısayolları anlatır</source>
        <translation>Explains turning the body with the keyboard, and the other shortcuts</translation>
    </message>
</context>
<context>
    <name>TPictureCommands</name>
    <message>
        <source>&amp;Resmi kaydet...</source>
        <translation>Save &amp;picture...</translation>
    </message>
    <message>
        <source>Etkin cismin görünümünü PNG ya da SVG resmi olarak kaydeder</source>
        <translation>Saves the active body&apos;s view as a PNG or SVG picture</translation>
    </message>
    <message>
        <source>Resmi k&amp;opyala</source>
        <translation>Cop&amp;y picture</translation>
    </message>
    <message>
        <source>Etkin cismin görünümünü panoya PNG resmi olarak kopyalar</source>
        <translation>Copies the active body&apos;s view to the clipboard as a PNG picture</translation>
    </message>
    <message>
        <source>Kaydı &amp;başlat...</source>
        <translation>Start recor&amp;ding...</translation>
    </message>
    <message>
        <source>Ölçüm turunu, sürüklemeleri, arakesit taramasını ya da bir döndürmeyi GIF canlandırması ya da PNG kareleri olarak kaydeder</source>
        <translation>Records the measuring run, the drags, a section sweep or a turn as a GIF animation or as PNG frames</translation>
    </message>
    <message>
        <source>Kaydı &amp;durdur</source>
        <translation>S&amp;top recording</translation>
    </message>
    <message>
        <source>Sürüklemelerin kaydını bitirir ve yazar</source>
        <translation>Ends the recording of the drags and writes it</translation>
    </message>
    <message>
        <source>Kaydediliyor...</source>
        <translation>Recording...</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>Resim kaydediliyor...</source>
        <translation>Saving the picture...</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TPictureForm</name>
    <message>
        <source>Resmi kaydet</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG resmi; adı .svg ile biterse SVG çizimi</source>
        <translation>A PNG picture; an SVG drawing when the name ends in .svg</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Bu boyut:</source>
        <translation>This size:</translation>
    </message>
    <message>
        <source>Saydam arka plan (yalnız SVG)</source>
        <translation>Transparent background (SVG only)</translation>
    </message>
    <message>
        <source>&amp;Tamam</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dosya adı:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Boyut:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Pencerenin boyutu (%1 × %2)</source>
        <translation>The window&apos;s size (%1 × %2)</translation>
    </message>
    <message>
        <source>PNG resmi (*.png);;SVG çizimi (*.svg)</source>
        <translation>PNG picture (*.png);;SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Cismi resme sığdır</source>
        <translation>Fit the body to the picture</translation>
    </message>
    <message>
        <source>Çizimi, cisim resmin boyutunu dolduracak biçimde ölçekler</source>
        <translation>Scales the drawing so that the body fills the picture</translation>
    </message>
</context>
<context>
    <name>TRecordForm</name>
    <message>
        <source>Kaydı başlat</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Ölçüm turu (%1 adım)</source>
        <translation>The measuring run (%1 steps)</translation>
    </message>
    <message>
        <source>Sürüklemeler (kayıt durdurulana kadar)</source>
        <translation>The drags (until the recording is stopped)</translation>
    </message>
    <message>
        <source>Arakesit taraması (cisim son ekseni boyunca kayar)</source>
        <translation>A section sweep (the body slides along its last axis)</translation>
    </message>
    <message>
        <source>Döndürme</source>
        <translation>A turn</translation>
    </message>
    <message>
        <source>Adı .gif ile biten bir dosya, ya da PNG kareleri için uzantısız bir klasör adı</source>
        <translation>A file whose name ends in .gif, or a folder name without an extension for PNG frames</translation>
    </message>
    <message>
        <source>Gözat...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Açı:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>&amp;Başlat</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kaydedilecek:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>Düzlem:</source>
        <translation>Plane:</translation>
    </message>
    <message>
        <source>Kare sayısı:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>Kare boyutu:</source>
        <translation>Frame size:</translation>
    </message>
    <message>
        <source>Hedef:</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>GIF canlandırması (*.gif);;PNG kareleri için klasör (*)</source>
        <translation>GIF animation (*.gif);;Folder for PNG frames (*)</translation>
    </message>
    <message>
        <source>Cismi kareye sığdır</source>
        <translation>Fit the body to the frame</translation>
    </message>
    <message>
        <source>Çizimi, cisim kaydın başında karenin boyutunu dolduracak biçimde ölçekler</source>
        <translation>Scales the drawing so that the body, as it stands at the start of the recording, fills the frame</translation>
    </message>
</context>
<context>
    <name>TRecovery</name>
    <message>
        <source>&apos;%1&apos;, satır %2: kurtarma notu okunamıyor</source>
        <translation>&apos;%1&apos;, line %2: the recovery note cannot be read</translation>
    </message>
    <message>
        <source>%1: cisim dosyası yok</source>
        <translation>%1: the body file is missing</translation>
    </message>
    <message>
        <source>%1: kurtarma notu yok</source>
        <translation>%1: the recovery note is missing</translation>
    </message>
</context>
<context>
    <name>TRecoveryDialog</name>
    <message>
        <source>Kurtarılan belgeler</source>
        <translation>Recovered documents</translation>
    </message>
    <message>
        <source>Tessarim düzgün kapanmadı; bu belgelerin kurtarma kopyaları kaldı. İşaretli olanları açabilir ya da silebilirsiniz; ötekiler bir sonraki açılışa kalır.</source>
        <translation>Tessarim did not close properly; recovery copies of these documents were left. You can open or delete the ticked ones; the others wait for the next start.</translation>
    </message>
    <message>
        <source>Okunamayan kopyalar silinmedi, %1 klasörüne kondu:</source>
        <translation>Copies that could not be read were not deleted; they were moved to the folder %1:</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sonra</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 boyutlu: %4</source>
        <translation>%1 — %2 — %3 dimensions: %4</translation>
    </message>
</context>
<context>
    <name>TRotPlanesForm</name>
    <message>
        <source>Döndürme ve öteleme...</source>
        <translation>Rotation and shift...</translation>
    </message>
    <message>
        <source>Döndürme</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Öteleme</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Yatayda</source>
        <translation>Horizontally</translation>
    </message>
    <message>
        <source>Dikeyde</source>
        <translation>Vertically</translation>
    </message>
    <message>
        <source>Döndürme:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>&amp;Tamam</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TRotateForm</name>
    <message>
        <source>Açılı döndür...</source>
        <translation>Rotate by an angle...</translation>
    </message>
    <message>
        <source>Düzlem:</source>
        <translation>Plane:</translation>
    </message>
    <message>
        <source>Açı:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>&amp;Tamam</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TVectorForm</name>
    <message>
        <source>Yer vektörü...</source>
        <translation>Position vector...</translation>
    </message>
    <message>
        <source>Koordinat:</source>
        <translation>Axis:</translation>
    </message>
    <message>
        <source>Bileşen:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bileşen %1 ile %2 arasında olmalıdır; &quot;%3&quot; bu aralıkta değil.</source>
        <translation>The component must lie between %1 and %2; &quot;%3&quot; does not.</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <source>Ölçüm turu: saniyede %1 kare</source>
        <translation>Measuring run: %1 frames per second</translation>
    </message>
    <message>
        <source>Ölçüm turu</source>
        <translation>Measuring run</translation>
    </message>
</context>
<context>
    <name>TPropertiesPanel</name>
    <message>
        <source>Bir sınıfın kutusu o sınıfın yüzeylerini gösterir ya da gizler</source>
        <translation>A class&apos;s box shows or hides the faces of that class</translation>
    </message>
    <message>
        <source>Yüzey sınıfları:</source>
        <translation>Face classes:</translation>
    </message>
    <message>
        <source>Özellikler</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Boyut sayısı:</source>
        <translation>Dimensions:</translation>
    </message>
    <message>
        <source>Öğeler (0&apos;dan yukarı):</source>
        <translation>Elements (from 0 up):</translation>
    </message>
    <message>
        <source>Toplam öğe:</source>
        <translation>Total elements:</translation>
    </message>
    <message>
        <source>Euler karakteristiği:</source>
        <translation>Euler characteristic:</translation>
    </message>
    <message>
        <source>Sınırlayan kutu:</source>
        <translation>Bounding box:</translation>
    </message>
    <message>
        <source>Kontrol:</source>
        <translation>Check:</translation>
    </message>
    <message>
        <source>Dosya:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Biçim:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Bellek:</source>
        <translation>Memory:</translation>
    </message>
    <message>
        <source>denetlenmedi (Düzen menüsünde &quot;Kontrol et&quot;)</source>
        <translation>not checked (&quot;Check&quot; in the Edit menu)</translation>
    </message>
    <message>
        <source>tutarlı</source>
        <translation>consistent</translation>
    </message>
    <message>
        <source>yok (kaydedilmedi)</source>
        <translation>none (not saved)</translation>
    </message>
    <message>
        <source>OFF dosyası</source>
        <translation>OFF file</translation>
    </message>
    <message>
        <source>Cisim dosyası</source>
        <translation>Body file</translation>
    </message>
    <message>
        <source>köşe yok</source>
        <translation>no vertices</translation>
    </message>
    <message>
        <source>b%1: %2 … %3</source>
        <translation>b%1: %2 … %3</translation>
    </message>
</context>
<context>
    <name>TRecentFiles</name>
    <message>
        <source>&amp;Son açılanlar</source>
        <translation>R&amp;ecent files</translation>
    </message>
    <message>
        <source>Son açılan ya da kaydedilen cisim dosyaları</source>
        <translation>The body files opened or saved last</translation>
    </message>
</context>
<context>
    <name>TProjectionMenu</name>
    <message>
        <source>&amp;İzdüşüm</source>
        <translation>&amp;Projection</translation>
    </message>
    <message>
        <source>&amp;Perspektif</source>
        <translation>&amp;Perspective</translation>
    </message>
    <message>
        <source>Fazla koordinatları göze uzaklığa bölerek düşürür</source>
        <translation>Drops the extra coordinates dividing by the distance from the eye</translation>
    </message>
    <message>
        <source>&amp;Dik</source>
        <translation>&amp;Orthographic</translation>
    </message>
    <message>
        <source>Fazla koordinatları bölmeden atar</source>
        <translation>Drops the extra coordinates without dividing</translation>
    </message>
    <message>
        <source>&amp;Stereografik</source>
        <translation>&amp;Stereographic</translation>
    </message>
    <message>
        <source>Bir küre üzerindeki köşeleri son eksendeki kutuptan düzleme izdüşürür</source>
        <translation>Projects vertices on a sphere from the pole on the last axis onto the hyperplane</translation>
    </message>
    <message>
        <source>S&amp;chlegel</source>
        <translation>S&amp;chlegel</translation>
    </message>
    <message>
        <source>Cismi göze en yakın yanının hemen dışındaki bir noktadan gösterir</source>
        <translation>Shows the body from a point just outside its side nearest the eye</translation>
    </message>
</context>
<context>
    <name>TFacesMenu</name>
    <message>
        <source>Yüzey&amp;ler</source>
        <translation>Fac&amp;es</translation>
    </message>
    <message>
        <source>Cismin yüzeylerinin doldurulup doldurulmayacağını seçer</source>
        <translation>Chooses whether and how the faces of the body are filled</translation>
    </message>
    <message>
        <source>&amp;Kapalı</source>
        <translation>&amp;Off</translation>
    </message>
    <message>
        <source>Yalnız ayrıtları çizer</source>
        <translation>Draws the edges alone</translation>
    </message>
    <message>
        <source>&amp;Yarı saydam</source>
        <translation>&amp;Translucent</translation>
    </message>
    <message>
        <source>Yüzeyleri sınıflarının renginde yarı saydam doldurur: cismin içi görünür</source>
        <translation>Fills the faces translucent in the colours of their classes: the inside of the body shows</translation>
    </message>
    <message>
        <source>&amp;Donuk</source>
        <translation>O&amp;paque</translation>
    </message>
    <message>
        <source>Yüzeyleri sınıflarının renginde donuk doldurur: en yakın yüzey arkasındakileri örter</source>
        <translation>Fills the faces opaque in the colours of their classes: the nearest face hides those behind it</translation>
    </message>
</context>
<context>
    <name>TFaceLegend</name>
    <message>
        <source>üçgen</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>dörtgen</source>
        <translation>quadrilateral</translation>
    </message>
    <message>
        <source>beşgen</source>
        <translation>pentagon</translation>
    </message>
    <message>
        <source>altıgen</source>
        <translation>hexagon</translation>
    </message>
    <message>
        <source>%1-gen</source>
        <translation>%1-gon</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
